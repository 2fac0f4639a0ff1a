/*
 * Draws an icon beside a text and bounces the icon at every change. Create builds the widgets,
 * Init ties them to a resource, and the setters replace the text and then call BounceIcon.
 */
#include "screens/rewards/ResourceCountUI.h"

#include "config/ConfigFinder.h"
#include "config/PrefabsConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ResourceCountUI* ResourceCountUI::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight});
  auto* back = UiKit::Panel(rt->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight}, Color{0, 0, 0, 0.45f});
  back->raycastTarget = false;
  auto* counter = rt->gameObject().AddComponent<ResourceCountUI>();
  counter->_iconImage = UiKit::Icon(rt->transform(), "Icon", "", {0, 0.5f}, {40, 0}, {64, 64});
  counter->_iconImage->raycastTarget = false;
  counter->_counterText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Count", {0, 0.5f}, {125, 0}, {110, cHeight})->transform(), "0", 40,
                   TextAnchor::MiddleLeft);
  counter->_counterText->raycastTarget = false;
  return counter;
}

// The count is reset through the virtual SetValue, so a subclass's override runs here too. Init
// also switches the counter on, which lets a pooled, inactive one be reused.
void ResourceCountUI::Init(const std::shared_ptr<Quenzo::ResourceConfig>& resourceConfig, bool worldSpace) {
  (void)worldSpace;
  _resourceConfig = resourceConfig;
  _iconImage->spriteName = SpriteOrQuestionMark(resourceConfig.get());
  SetValue(0);
  gameObject().SetActive(true);
}

// A null resource and one without a sprite both fall back to the question mark. The result is
// empty if no prefabs config can be reached.
std::string ResourceCountUI::SpriteOrQuestionMark(const Quenzo::ResourceConfig* resource) {
  std::string sprite = resource ? resource->Sprite : std::string();
  if (sprite.empty())
    if (auto* prefabs = ConfigFinder::Instance() ? ConfigFinder::Instance()->PrefabsConfig() : nullptr)
      sprite = prefabs->QuestionMarkTex;
  return sprite;
}

void ResourceCountUI::Bounce(Transform& target) {
  // The running punch is stopped and the scale set back to 1 first; otherwise quick repeated
  // changes would start from a half-finished scale and the icon could stay the wrong size.
  Tween::KillTweensOf(&target);
  UiKit::SetScale(target, 1);
  Tween::PunchScale(target, {0.1f, 0.1f, 0.1f}, 0.5f, 3, 1);
}

void ResourceCountUI::SetValue(int value) {
  _counterText->text = std::to_string(value);
  BounceIcon();
}

void ResourceCountUI::SetValueString(const std::string& text) {
  _counterText->text = text;
  BounceIcon();
}

void ResourceCountUI::SetValueWithRequired(int value, int required) {
  // For value 3 and required 10 the text reads "3 / 10".
  _counterText->text = std::to_string(value) + " / " + std::to_string(required);
  BounceIcon();
}

void ResourceCountUI::BounceIcon() { Bounce(_iconImage->transform()); }

}  // namespace Quenzo
