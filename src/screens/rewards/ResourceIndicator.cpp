/*
 * Builds one row of icon, count and optional "/ total" text, and refills it on demand. Create
 * makes the widgets once; Init then writes the texts, lays the row out again and replays a pop on
 * the count. The total's text exists only when it was asked for at creation, so the code that
 * reads or writes it tests for it first.
 */
#include "screens/rewards/ResourceIndicator.h"

#include <fmt/format.h>

#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cIndicatorTextGap = 8;
constexpr float cIndicatorFontSize = 40;
}  // namespace

ResourceIndicator* ResourceIndicator::Create(Transform& parent, const std::string& name, bool withTotal) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight});
  auto* indicator = rt->gameObject().AddComponent<ResourceIndicator>();
  indicator->_resourceImage =
      UiKit::Icon(rt->transform(), "Icon", "", {0, 0.5f}, {cIconSize / 2, 0}, {cIconSize, cIconSize});
  indicator->_resourceImage->raycastTarget = false;
  indicator->_countText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Count", {0, 0.5f}, {0, 0}, {60, cHeight})->transform(), "0",
                   cIndicatorFontSize, TextAnchor::MiddleLeft);
  if (withTotal)
    indicator->_countTotalText =
        UiKit::Label(UiKit::Rect(rt->transform(), "Total", {0, 0.5f}, {0, 0}, {60, cHeight})->transform(), "",
                     cIndicatorFontSize, TextAnchor::MiddleLeft, Color{0.85f, 0.85f, 0.85f, 1});
  indicator->LayOut();
  return indicator;
}

std::string ResourceIndicator::TotalText() const { return _countTotalText ? _countTotalText->text : std::string(); }

// Here x is the left edge of the next text, starting at 60 + 8 = 68. A count 20 wide is placed at
// 78 and moves x on to 96, where the total begins. It has to run again after each change of text,
// because the widths come from the texts themselves.
void ResourceIndicator::LayOut() {
  float x = cIconSize + cIndicatorTextGap;
  for (Text* text : {_countText.Get(), _countTotalText.Get()}) {
    if (!text) continue;
    auto* rt = text->GetComponent<RectTransform>();
    const float width = text->preferredWidth();
    rt->sizeDelta = {width, cHeight};
    rt->anchoredPosition = {x + width / 2, 0};
    x += width + cIndicatorTextGap;
  }
}

void ResourceIndicator::Init(const std::shared_ptr<ResourceConfig>& resource, int aquired, int total) {
  _countText->text = fmt::format("{0}", aquired);
  if (_countTotalText) _countTotalText->text = fmt::format("/ {0}", total);
  LayOut();
  Transform& count = _countText->transform();
  // Init can come again while the last pop is still running; the old tween would go on writing the
  // scale and spoil the jump to 1.2.
  Tween::KillTweensOf(&count);
  UiKit::SetScale(count, 1.2f);
  Tween::Scale(count, 1.0f, 0.2f).SetEase(Ease::OutElastic);
  // A null resource clears the sprite name, so a reused row does not keep the icon of its former
  // resource.
  _resourceImage->spriteName = resource ? resource->Sprite : std::string();
}

}  // namespace Quenzo
