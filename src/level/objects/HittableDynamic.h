#pragma once
#include <memory>

#include "combat/Hittable.h"
#include "level/objects/HittableData.h"

namespace Quenzo {

class HittableConfig;
class LevelSection;

// A free-standing hittable placed from level data.
class HittableDynamic : public Hittable {
 public:
  Quenzo::HittableConfig* HittableConfig() const { return _hittableConfig.get(); }
  void SetHittableConfig(std::shared_ptr<Quenzo::HittableConfig> config) { _hittableConfig = std::move(config); }

  // Places it at the record's cell and rotation in `section`.
  virtual void Init(const HittableData& data, Quenzo::LevelSection* section);
  using Hittable::Init;

 protected:
  std::shared_ptr<Quenzo::HittableConfig> _hittableConfig;
};

// A pressure plate: while unpressed, every other brick of its section is blocked (or
// see-through); the first ball that touches it presses it and sets them back to normal.
class HittableButton : public HittableDynamic {
 public:
  enum class ButtonType { Blocker = 0, Transparent = 1 };

  engine::Ref<engine::Transform> _button;
  ButtonType _buttonType = ButtonType::Blocker;
  float _yOffsetForButton = 0;
  float _timeBeforePressedDown = 0;
  engine::Ref<engine::ParticleSystem> _particles;

  void Init(const HittableData& data, Quenzo::LevelSection* section) override;
  using HittableDynamic::Init;
  // Any hit presses the button; it reports no damage.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;

 private:
  void Press();
};

}  // namespace Quenzo
