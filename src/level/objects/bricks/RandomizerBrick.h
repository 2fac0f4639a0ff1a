#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A bumper that cannot be hurt: every ball is pulled to its centre and sent out of its back
// in turn 45 degrees to one side, straight, and 45 degrees to the other, each with a small
// random extra. It breaks at the player's line or when the battle is won.
class RandomizerBrick : public Brick {
 public:
  // Template fields.
  engine::Ref<engine::Transform> _rotatorTransform;
  engine::Ref<engine::Transform> _modelTransform;
  bool _playMelody = false;

  // 1, 2, 3, then 1 again; kept across pool reuse.
  int ShotDirectionIndex() const { return _shotDirectionIndex; }
  // The send-out angle in degrees from the back axis for an index and a random extra.
  static float SendOutAngle(int shotDirectionIndex, float extra) {
    return static_cast<float>(shotDirectionIndex) * 45.0f - 90.0f + extra;
  }

  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void AttackPlayer() override { DeActivateBrick(); }
  void OnSectionComplete() override { DeActivateBrick(); }
  // Never becomes a blocked brick.
  void PutInBlockedBrickState() override {}
  void DeActivateBrick() override;
  // Throws the mega bomb out as it throws balls while alive; a broken one sends it on along
  // world forward.
  MegaBombCourse SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                               engine::Vector3 direction) override;
  void DressModel(engine::GameObject& model) override;

 protected:
  engine::Color _colour{0.85f, 0.25f, 0.85f, 1};

 private:
  int _shotDirectionIndex = 1;
};

}  // namespace Quenzo
