/*
 * Claims the active board's service slot and gives it up on destruction.
 */
#include "combat/BattleBoard.h"

#include "foundation/Service.h"

namespace Quenzo {

BattleBoard::~BattleBoard() { Service<BattleBoard>::Unregister(this); }

void BattleBoard::MakeActive() { Service<BattleBoard>::Register(this, true); }

}  // namespace Quenzo
