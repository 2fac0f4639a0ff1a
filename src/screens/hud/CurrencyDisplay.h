#pragma once
#include "config/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Quenzo {

class CurrencyService;
class CurrencyUI;
class ViewStack;
struct CurrencyCounterEvent;

// The bar of currency counters at the top of the home and of the battle HUD: runes, gems
// when the title has them, stars when it has them. It follows the currency service (counts,
// fly-ins, spends) and sits over the page or the HUD it belongs to, under any popup.
class CurrencyDisplay : public engine::Component {
 public:
  static constexpr float cBarHeight = 136, cRowHeight = 66, cRightMargin = 160, cTopMargin = 8;

  static CurrencyDisplay* Create(ViewStack& stack);

  void Show();
  void Hide();
  void Update() override;
  void LateUpdate() override;

  engine::GameObject* Container() const { return _container.Get(); }
  CurrencyUI* CurrencyUISoft() const { return _currencyUISoft.Get(); }
  CurrencyUI* CurrencyUIHard() const { return _currencyUIHard.Get(); }
  CurrencyUI* CurrencyUIStar() const { return _currencyUIStar.Get(); }
  CurrencyUI* CounterOf(CurrencyType type) const;
  // Whether the player can see it now: over the home or the HUD, and shown.
  bool Seen() const;
  engine::RectTransform& FlyLayer() const { return *_flyLayer; }

 private:
  void Bind(CurrencyService& currency);
  void OnCounterEvent(const CurrencyCounterEvent& event);
  // The screen it belongs over now: the home's tab bar or the HUD; none over other screens.
  engine::Transform* Owner() const;

  engine::Ref<engine::GameObject> _container;
  engine::Ref<CurrencyUI> _currencyUISoft, _currencyUIHard, _currencyUIStar;
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::RectTransform> _flyLayer;
  engine::Ref<ViewStack> _stack;
  engine::Ref<CurrencyService> _bound;
  engine::Connection _counterEvents;
  bool _seen = false;
};

}  // namespace Quenzo
