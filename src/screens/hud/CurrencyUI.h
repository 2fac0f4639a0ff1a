#pragma once
#include <string>

#include "config/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Quenzo {

struct CurrencyFlyPoint;

// One currency's counter: its icon and its balance, counting up as earned coins land on it
// and down as they are spent.
class CurrencyUI : public engine::Component {
 public:
  static constexpr float cWidth = 180, cIconSize = 52, cCountSeconds = 0.05f, cSpendSeconds = 1;

  // `flyLayer` is where its fly-ins are drawn.
  static CurrencyUI* Create(engine::Transform& parent, const std::string& name, CurrencyType type,
                            const std::string& sprite, float height, engine::RectTransform& flyLayer);

  void InstantUpdateValue(int value);
  void UpdateValue(int value);
  void EarnCurrency(int newValue, int gained, const CurrencyFlyPoint& from);
  void SpendCurrency(int newValue, int spent, const CurrencyFlyPoint& to);
  void OnParticleComplete(int share);
  void OnAllParticlesComplete(int newValue);
  void PlaySFX();
  void OnCurrencyButtonPressed() {}

  CurrencyType Type() const { return _currencyType; }
  const std::string& Text() const { return _currencyText->text; }
  const std::string& IconSprite() const { return _icon->spriteName; }
  engine::Transform& Icon() const { return _icon->transform(); }
  int CurrentValue() const { return _currentValue; }
  int DisplayedValue() const { return _currentlyDisplayedCurrencyValue; }
  float Pitch() const { return _pitch; }
  // Fly-ins of this counter not yet landed.
  int FlightsInProgress() const { return _flights; }
  std::string CountTweenId() const;

 private:
  void SetText(int value);
  // Shows `value` at once without changing what the counter is heading for.
  void ShowNow(int value);

  CurrencyType _currencyType = CurrencyType::None;
  engine::Ref<engine::Text> _currencyText;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RectTransform> _flyLayer;
  int _currentValue = 0;
  // The balance the last event reported: fly-ins landing in any order never count past it.
  int _targetValue = 0;
  int _currentlyDisplayedCurrencyValue = 0;
  float _pitch = 1;
  int _flights = 0;
};

}  // namespace Quenzo
