#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

class SimpleRotate;

// A trap brick balls pass through and nothing hurts. The first touch sets it off: one burst
// of fire hurts and sets burning what stands around it on its own level, then it stands lit
// and spinning, no longer rolls, and breaks at the next turn's pre-roll or when the battle
// is won.
class FlameThrowerBrick : public Brick {
 public:
  // Template fields.
  engine::Ref<engine::GameObject> _flameThrowerActivationLightOff;
  engine::Ref<engine::GameObject> _flameThrowerActivationLightOn;
  engine::Ref<engine::ParticleSystem> _activateParticleVFX;
  engine::Ref<engine::ParticleSystem> _flameThrowerVFX;
  int _flameThrowerRadius = 6;  // world units
  DamageableStateParams _flameThrowerDamageableStateParameters{StateType::Fire, 1, 3};
  // Spins the model while lit.
  engine::Ref<SimpleRotate> _simpleRotate;

  bool Activated() const { return _activatedFlameThrower; }

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  // Never takes health; the first touch fires the burst.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void RollBrick(int rollCount) override;
  void PreBrickRoll() override;
  void OnSectionComplete() override { DeActivateBrick(); }
  void ActivateBrick() override;
  void DeActivateBrick() override;
  void AttackDamageablesInRadius();
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine StopFlamesAfter(float seconds);
  void SetSpinning(bool spinning);
  bool _activatedFlameThrower = false;
};

}  // namespace Quenzo
