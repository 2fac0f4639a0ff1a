/*
 * Shows one currency's balance and animates its changes: icons fly in for earnings and out for
 * spending, while the number counts. _targetValue is the balance to end at, _currentValue is what
 * has been counted so far, and _currentlyDisplayedCurrencyValue is where the next count starts.
 * Landing icons add their shares through UpdateValue, held at the target, and the end of the
 * flight settles the final value.
 */
#include "screens/hud/CurrencyUI.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "config/ConfigRecord.h"
#include "economy/CurrencyService.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "screens/hud/CurrencyVFX.h"
#include "screens/rewards/FlyingIcon.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// Added after every tick, so a run sounds at 1.00, 1.05, 1.10 and so on until the next earning or
// spending sets it back to 1.
constexpr float cCurrencyTickPitchStep = 0.05f;
float CurrencyTickDelay() {
  // Its own draws: the game's random source decides battles and levels.
  static std::minstd_rand random{11};
  return std::uniform_real_distribution<float>(0, 0.4f)(random);
}
}  // namespace

CurrencyUI* CurrencyUI::Create(Transform& parent, const std::string& name, CurrencyType type, const std::string& sprite,
                               float height, RectTransform& flyLayer) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, height});
  UiKit::Panel(rt->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {cWidth, height - 6}, Color{0, 0, 0, 0.45f})
      ->raycastTarget = false;
  auto* counter = rt->gameObject().AddComponent<CurrencyUI>();
  counter->_currencyType = type;
  counter->_flyLayer = &flyLayer;
  const float icon = std::min(cIconSize, height - 10);
  counter->_icon = UiKit::Icon(rt->transform(), "Icon", sprite, {0, 0.5f}, {icon / 2 + 8, 0}, {icon, icon});
  counter->_icon->raycastTarget = false;
  // The count takes the width left beside the icon. At a height of 66 the font is 40, as 66 * 0.62
  // = 40.92 is capped; a height of 50 gives 31.
  counter->_currencyText = UiKit::Label(
      UiKit::Rect(rt->transform(), "Count", {1, 0.5f}, {-(cWidth - icon - 16) / 2 - 6, 0}, {cWidth - icon - 16, height})
          ->transform(),
      "0", std::min(40.0f, height * 0.62f), TextAnchor::MiddleRight);
  return counter;
}

// The type is part of the id, so a new count replaces the one running for this currency and leaves
// the other currencies' counts alone.
std::string CurrencyUI::CountTweenId() const { return "CoinCountTween-" + EnumName(_currencyType); }

void CurrencyUI::SetText(int value) { _currencyText->text = Common::FormatNumberIntoReadableString(value); }

void CurrencyUI::InstantUpdateValue(int value) {
  _targetValue = value;
  ShowNow(value);
}

// Leaves _targetValue alone, because the spending tween calls this at every step with numbers on
// the way there.
void CurrencyUI::ShowNow(int value) {
  _currentValue = value;
  SetText(value);
  _currentlyDisplayedCurrencyValue = value;
}

void CurrencyUI::UpdateValue(int value) {
  _currentValue = value;
  const std::string id = CountTweenId();
  Tween::KillById(id);
  Ref<CurrencyUI> self(this);
  // Read before the end of this method moves the field to the new value, or the count would have
  // no distance to cover.
  const float from = static_cast<float>(_currentlyDisplayedCurrencyValue);
  Tween::Float(from, static_cast<float>(value), cCountSeconds, [self](float shown) {
    if (!self) return;
    self->SetText(static_cast<int>(std::lround(shown)));
    self->PlaySFX();
  }).SetId(id);
  _currentlyDisplayedCurrencyValue = value;
}

void CurrencyUI::EarnCurrency(int newValue, int gained, const CurrencyFlyPoint& from) {
  RectTransform* layer = _flyLayer.Get();
  auto* icon = _icon->GetComponent<RectTransform>();
  _pitch = 1;
  // Set before any icon lands, because OnParticleComplete limits the running value to it.
  _targetValue = newValue;
  if (!layer || !icon) {
    OnAllParticlesComplete(newValue);
    return;
  }
  auto* vfx = CurrencyVFX::Create(layer->transform(), _icon->spriteName);
  // Raised before the flight starts and lowered when it ends; CurrencyDisplay holds back its
  // instant updates for earnings while this is above zero.
  ++_flights;
  Ref<CurrencyUI> self(this);
  vfx->PlayVFXEearningCurrency(
      newValue, gained, FlyingIcon::PointOn(*layer, from), FlyingIcon::WidgetPointOn(*layer, *icon),
      [self](int share) {
        if (self) self->OnParticleComplete(share);
      },
      [self](int value) {
        if (!self) return;
        --self->_flights;
        self->OnAllParticlesComplete(value);
      });
}

void CurrencyUI::SpendCurrency(int newValue, int spent, const CurrencyFlyPoint& to) {
  _pitch = 1;
  _targetValue = newValue;
  // The count goes down over a second, whatever lands meanwhile.
  Ref<CurrencyUI> self(this);
  // The balance before spending is worked out from the new one: with 380 left after spending 120,
  // the number runs from 500 down to 380.
  Tween::Float(static_cast<float>(newValue + spent), static_cast<float>(newValue), cSpendSeconds, [self](float shown) {
    if (self) self->ShowNow(static_cast<int>(shown));
  }).SetEase(Ease::OutSine);
  RectTransform* layer = _flyLayer.Get();
  auto* icon = _icon->GetComponent<RectTransform>();
  // With nowhere to fly to, the number still counts down, just without icons.
  if (!layer || !icon || to.space == CurrencyFlyPoint::Space::None) return;
  // No callbacks are passed, since the tween above already lowers the number and the landings must
  // not change it.
  CurrencyVFX::Create(layer->transform(), _icon->spriteName)
      ->PlayVFXEearningCurrency(newValue, spent, FlyingIcon::WidgetPointOn(*layer, *icon),
                                FlyingIcon::PointOn(*layer, to), nullptr, nullptr);
}

void CurrencyUI::OnParticleComplete(int share) {
  Transform& icon = _icon->transform();
  // Stops the shrink left from the previous icon, so every landing pops from 1.2 again.
  Tween::KillTweensOf(&icon);
  UiKit::SetScale(icon, 1.2f);
  Tween::Scale(icon, 1.0f, 0.1f);
  // Shares may add up to more than was earned: from 100 with a target of 130, two shares of 20
  // give 120 and then 130.
  UpdateValue(std::min(_currentValue + share, _targetValue));
}

void CurrencyUI::OnAllParticlesComplete(int newValue) {
  // A flight that ends late must not pull the number back: if it brings 130 when 150 is already
  // reached, it is ignored.
  if (newValue >= _currentValue) UpdateValue(newValue);
}

void CurrencyUI::PlaySFX() {
  SoundManager::PlaySound("DooberEnd", 1, _pitch, CurrencyTickDelay());
  _pitch += cCurrencyTickPitchStep;
}

}  // namespace Quenzo
