#pragma once
#include <vector>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"

namespace Quenzo {

class AreaParticleSystem;

// A pooled area that inflicts one status state on every damageable inside a growing
// sphere: at once, then about once a second, for its active duration. A friendly area
// never touches the character; a hostile one touches everything.
class AreaStateEffector : public engine::Component {
 public:
  // Set on the object template.
  std::vector<engine::Ref<AreaParticleSystem>> _areaParticles;

  void ActivateAreaDamage(const DamageableStateParams& params, float activeDuration, float radius, bool isFriendly,
                          float increaseRadiusDuration);
  void Update() override;

  float Radius() const { return _areaEffectorRadius; }
  bool IsActive() const { return _isActive; }
  bool IsFriendly() const { return _isFriendly; }

 private:
  void Inflict();
  void Deactivate();

  float _areaEffectorRadius = 3;
  float _activeDuration = 4;
  DamageableStateParams _damageableStateParams;
  float _timeLastEffected = 0;
  bool _isFriendly = true;
  float _timeActivated = 0;
  bool _isActive = false;
};

}  // namespace Quenzo
