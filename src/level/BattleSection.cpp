/*
 * Keeps the section's registration as a service in step with its life and with the active board.
 */
#include "level/BattleSection.h"

#include "foundation/Service.h"

namespace Quenzo {

BattleSection::~BattleSection() { Service<BattleSection>::Unregister(this); }

void BattleSection::MakeActive() {
  BattleBoard::MakeActive();
  Service<BattleSection>::Register(this, true);
}

BattleSection* BattleSection::Active() {
  BattleSection* section = Service<BattleSection>::Get();
  // Both services must name the same object, so a section left registered under another board is
  // not returned.
  return section && Service<BattleBoard>::Get() == section ? section : nullptr;
}

BattleSection* BattleSection::Of(const BattleBoard& board) {
  BattleSection* section = Active();
  return section && section == &board ? section : nullptr;
}

}  // namespace Quenzo
