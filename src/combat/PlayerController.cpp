#include "combat/PlayerController.h"

#include "combat/Character.h"
#include "foundation/Service.h"

namespace Quenzo {

PlayerController::~PlayerController() { Service<PlayerController>::Unregister(this); }

void PlayerController::Awake() { Service<PlayerController>::Register(this); }

void PlayerController::OnDestroy() { Service<PlayerController>::Unregister(this); }

void PlayerController::SetCharacter(Quenzo::Character* character) { _character = character; }

}  // namespace Quenzo
