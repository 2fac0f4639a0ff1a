/*
 * Lays out and fills a row that reads as a resource's count, an equals sign and an amount of
 * another resource. Create builds the widgets for both sides and must come before Init, which sets
 * the icons and shows the row. The left side runs on the inherited counter, while this class
 * handles the right side itself.
 */
#include "screens/rewards/ExchangeResourceCountUI.h"

#include <fmt/format.h>

#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ExchangeResourceCountUI* ExchangeResourceCountUI::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cRowWidth, cRowHeight});
  UiKit::Panel(rt->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {cRowWidth, cRowHeight}, Color{0.3f, 0.24f, 0.15f, 1})
      ->raycastTarget = false;
  auto* counter = rt->gameObject().AddComponent<ExchangeResourceCountUI>();
  // _iconImage and _counterText are inherited; they are assigned here because the base class's
  // counter works on them, and Init relies on that.
  counter->_iconImage = UiKit::Icon(rt->transform(), "Icon", "", {0, 0.5f}, {60, 0}, {64, 64});
  counter->_iconImage->raycastTarget = false;
  counter->_counterText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Count", {0, 0.5f}, {230, 0}, {240, cRowHeight})->transform(), "0", 40,
                   TextAnchor::MiddleLeft);
  UiKit::Label(UiKit::Rect(rt->transform(), "Arrow", {0.5f, 0.5f}, {40, 0}, {80, cRowHeight})->transform(), "=", 44);
  counter->_exchangeIconImage = UiKit::Icon(rt->transform(), "ExchangeIcon", "", {1, 0.5f}, {-300, 0}, {56, 56});
  counter->_exchangeIconImage->raycastTarget = false;
  counter->_exchangeCounterText =
      UiKit::Label(UiKit::Rect(rt->transform(), "ExchangeCount", {1, 0.5f}, {-150, 0}, {220, cRowHeight})->transform(),
                   "0", 40, TextAnchor::MiddleRight, Color{1, 0.85f, 0.3f, 1});
  return counter;
}

// Mind the order of the arguments: the resource exchanged into comes first, the one counted
// second.
void ExchangeResourceCountUI::Init(const std::shared_ptr<Quenzo::ResourceConfig>& exchangeResource,
                                   const std::shared_ptr<Quenzo::ResourceConfig>& resource) {
  ResourceCountUI::Init(resource, false);
  // The exchange side shows what the resource becomes, not the resource once more.
  _exchangeIconImage->spriteName = SpriteOrQuestionMark(exchangeResource.get());
  SetValue(0);
  gameObject().SetActive(true);
}

// The caller passes the finished amount; nothing is worked out from the count on the left.
void ExchangeResourceCountUI::SetExchangeValue(int value) {
  _exchangeCounterText->text = fmt::format("{0}", value);
  Bounce(_exchangeIconImage->transform());
}

}  // namespace Quenzo
