#include "combat/ShieldAbility.h"

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"

namespace Quenzo {

engine::Plane ShieldAbility::ShieldPlane() const {
  auto* board = Service<BattleBoard>::Get();
  auto* trigger = board ? board->AimingLine() : nullptr;
  if (!trigger) return engine::Plane(engine::Vector3::zero, 0.0f);
  return engine::Plane(trigger->transform().forward(), transform().position());
}

void ShieldAbilityPiece::AddDamageToPiece(float damage) {
  if (_health <= 0) return;
  _health -= damage;
  if (_health <= 0) gameObject().SetActive(false);
}

void ShieldAbilityPiece::Kill() {
  if (_killed) return;
  _killed = true;
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

}  // namespace Quenzo
