#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

// The player's health bar floating over the character: pops up on a hit, shows the hit,
// drains to the new value and hides shortly after. Registered while it lives.
class AdvancedHealthBarUI : public engine::Component {
 public:
  ~AdvancedHealthBarUI() override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Init(engine::Transform* worldTarget, int maxHealth, engine::Vector3 worldOffset);
  void DamageDealt(float currentHealth, float damage, bool useAccumalitiveHitPoints, int damageType = 0);
  void UpdateHealthBar(float currentHealth, float newHealth, bool isDamage);
  void ShowHealthBar(bool show, float currentHealth);
  void HideHealthBar(float delay);
  // A new volley starts a new running total of the hits shown with the accumulate flag.
  void VolleyStarted() { _damage = 0; }

  bool IsShowing() const { return _uiHolder && _uiHolder->gameObject().activeSelf(); }
  const std::string& HealthText() const;
  const std::string& HitPointText() const;
  float SliderValue() const;
  float SecondarySliderValue() const;
  float ShownDamage() const { return _damage; }

 private:
  void Build();
  std::string HealthTweenId() const;
  std::string SliderTweenId() const;
  engine::Routine HideHealthBarRoutine(float delay);
  void WriteHealthText(float health);

  engine::Ref<engine::RectTransform> _uiHolder;
  engine::Ref<engine::Text> _healthText;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Slider> _secondarySlider;
  engine::Ref<engine::Text> _hitPointUI;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Transform> _worldTarget;
  engine::Vector3 _worldTargetOffset;
  engine::Vector2 _initialScale{1, 1};
  float _damage = 0;
  int _maxHealth = 1;
  engine::RoutineHandle _hideHealthbarRoutine;
};

}  // namespace Quenzo
