/*
 * Keeps a label over each pickup that asks for one and sends collected resources flying to their
 * counter. The manager offers itself as the PickupLabels service; ShowLabel finds or makes the
 * pickup's label and has Init fill it. From then on the label works alone: LateUpdate projects the
 * followed transform through the main camera onto the HUD, and destroys the label once that
 * transform is gone or inactive. The manager's references then turn empty and are swept out at the
 * next ShowLabel.
 */
#include "screens/rewards/ResourceWorldUI.h"

#include <cmath>
#include <string>

#include "config/ResourceConfig.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "level/objects/WorldResource.h"
#include "screens/rewards/ResourceCountUIManager.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ResourceWorldUI* ResourceWorldUI::Create(Transform& parent, Transform& follow) {
  auto* rt = UiKit::Rect(parent, "ResourceWorldUI", {0.5f, 0.5f}, {0, 0}, {96, 96});
  auto* group = UiKit::Group(rt->gameObject());
  // The label lies over the battle HUD, so it must let touches through to whatever is beneath it.
  group->blocksRaycasts = false;
  group->interactable = false;
  auto* glow = UiKit::Panel(rt->transform(), "GlowBorder", {0.5f, 0.5f}, {0, 0}, {96, 96}, Color{1, 0.85f, 0.3f, 0.5f});
  glow->raycastTarget = false;
  // Both layouts, the lone icon and the icon with a number, are built up front; Init switches on
  // one of them according to the item's value.
  auto* single = UiKit::Rect(rt->transform(), "NoQuantity", {0.5f, 0.5f}, {0, 0}, {96, 96});
  auto* singleIcon = UiKit::Icon(single->transform(), "Icon", "", {0.5f, 0.5f}, {0, 0}, {72, 72});
  singleIcon->raycastTarget = false;
  auto* quantity = UiKit::Rect(rt->transform(), "WithQuantity", {0.5f, 0.5f}, {0, 0}, {96, 96});
  auto* quantityIcon = UiKit::Icon(quantity->transform(), "Icon", "", {0.5f, 0.5f}, {-14, 0}, {64, 64});
  quantityIcon->raycastTarget = false;
  auto* text =
      UiKit::Label(UiKit::Rect(quantity->transform(), "Quantity", {0.5f, 0.5f}, {34, -22}, {60, 40})->transform(), "",
                   32, TextAnchor::MiddleLeft);
  text->raycastTarget = false;

  auto* label = rt->gameObject().AddComponent<ResourceWorldUI>();
  label->_canvasGroup = group;
  label->_glowBorder = &glow->gameObject();
  label->_noQuantityContainer = &single->gameObject();
  label->_singleIconImage = singleIcon;
  label->_withQuantityContainer = &quantity->gameObject();
  label->_quantityIconImage = quantityIcon;
  label->_quantityText = text;
  label->_follow = &follow;
  return label;
}

// May be called again on a living label: it restores every part it shows and restarts the fade. A
// null config returns before anything is touched, so the label keeps its former look.
void ResourceWorldUI::Init(const std::shared_ptr<ResourceConfig>& resourceConfig) {
  if (!resourceConfig) return;
  // A missing sprite is logged but does not stop the label: the icons keep the name they had, and
  // the quantity, glow and fade are still set.
  if (resourceConfig->Sprite.empty()) {
    Log::Error("ResourceWorldUI: Sprite is null, can not set icon image for resource config '" +
               resourceConfig->UniqueID + "'");
  } else {
    _quantityIconImage->spriteName = resourceConfig->Sprite;
    _singleIconImage->spriteName = resourceConfig->Sprite;
  }
  _withQuantityContainer->SetActive(false);
  _noQuantityContainer->SetActive(false);
  // A value of 1, and also 0 or less, shows the lone icon; from 2 up the number is written out, so
  // 5 gives "5".
  if (resourceConfig->ItemValue < 2) {
    _noQuantityContainer->SetActive(true);
  } else {
    _withQuantityContainer->SetActive(true);
    _quantityText->text = std::to_string(resourceConfig->ItemValue);
  }
  _glowBorder->SetActive(resourceConfig->WorldResourceUIGlowBorder);
  CanvasGroup& group = *_canvasGroup;
  // A fade left over from an earlier Init would otherwise keep writing alpha against the new one,
  // which starts from 0.
  Tween::KillTweensOf(&group);
  group.alpha = 0;
  UiKit::Fade(group, 1, cFadeInSeconds);
  // Places the label at once; without this it could be drawn at its creation point, the centre of
  // the HUD, until the first regular LateUpdate.
  LateUpdate();
}

void ResourceWorldUI::LateUpdate() {
  Transform* follow = _follow.Get();
  // A collected pickup is switched off before it is destroyed: its label goes with it.
  if (!follow || !follow->gameObject().activeInHierarchy()) {
    Destroy(&gameObject());
    return;
  }
  Camera* camera = Camera::main();
  auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!camera || !parent) return;
  // The bob is in the world, so it looks the same whatever the camera's distance.
  const float bob = cBobHeight * std::sin(cBobSpeed * Time::time());
  // The sine moves the point between 0.75 and 1.05 units above the pickup.
  const Vector3 viewport = camera->WorldToViewportPoint(follow->position() + Vector3(0, cHeightAbovePickup + bob, 0));
  // Viewport coordinates run from 0 to 1 while the label is anchored at its parent's centre, hence
  // the 0.5 taken off. On a parent 1000 wide, a viewport x of 0.75 becomes 250 right of the
  // centre.
  rect->anchoredPosition = {(viewport.x - 0.5f) * parent->rect().width, (viewport.y - 0.5f) * parent->rect().height};
  // Behind the camera a projected point is mirrored: show nothing there.
  transform().SetLocalScale(viewport.z > 0 ? Vector3::one : Vector3::zero);
}

bool ResourceWorldUI::ShowsQuantity() const { return _withQuantityContainer && _withQuantityContainer->activeSelf(); }
bool ResourceWorldUI::ShowsSingle() const { return _noQuantityContainer && _noQuantityContainer->activeSelf(); }
bool ResourceWorldUI::GlowShown() const { return _glowBorder && _glowBorder->activeSelf(); }
const std::string& ResourceWorldUI::QuantityText() const { return _quantityText->text; }
// Reading the single icon is enough for both layouts, as Init gives the two images the same sprite
// name.
const std::string& ResourceWorldUI::IconSprite() const { return _singleIconImage->spriteName; }
float ResourceWorldUI::Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 0; }

ResourceWorldUIManager* ResourceWorldUIManager::Create(Transform& parent) {
  auto* rt = UiKit::Fill(parent, "ResourceWorldUIManager");
  return rt->gameObject().AddComponent<ResourceWorldUIManager>();
}

// Done here as well as in OnDestroy, so the service does not keep a pointer to a dead manager
// whichever of the two runs.
ResourceWorldUIManager::~ResourceWorldUIManager() { Service<PickupLabels>::Unregister(this); }
void ResourceWorldUIManager::OnDestroy() { Service<PickupLabels>::Unregister(this); }
// The newest battle HUD wins.
void ResourceWorldUIManager::Awake() { Service<PickupLabels>::Register(this, true); }

GameObject* ResourceWorldUIManager::ShowLabel(WorldResource& pickup) {
  // Labels destroy themselves without telling the manager, so entries whose reference has gone
  // empty are dropped here; otherwise the map would grow with every pickup of the level.
  std::erase_if(_labels, [](const auto& entry) { return !entry.second; });
  // For a new pickup the index operator inserts an empty reference, which the next line fills in
  // place. A pickup that already has a label gets the same one back, filled afresh.
  Ref<ResourceWorldUI>& label = _labels[&pickup];
  if (!label) label = ResourceWorldUI::Create(transform(), pickup.transform());
  label->Init(pickup.ResourceConfigShared());
  return &label->gameObject();
}

void ResourceWorldUIManager::FlyToCounter(const ResourceConfig& resource, Vector3 worldPosition) {
  // SC and HC belong to the currency service and never reach the bag's counters, not even when
  // that service is absent: then nothing flies. ItemValue is passed on as the amount.
  if (resource.CurrencyType == CurrencyType::SC || resource.CurrencyType == CurrencyType::HC) {
    if (auto* currency = Service<CurrencyService>::Get())
      currency->AwardCurrencyVisualDoober(resource.CurrencyType, resource.ItemValue,
                                          CurrencyFlyPoint::World(worldPosition));
    return;
  }
  // The reference is empty until SetCounters has been called, and again if the counters are
  // destroyed; the flight is then skipped.
  if (auto* counters = _counters.Get()) counters->FlyIconToCounter(resource, worldPosition);
}

// Uses find so that asking about an unknown pickup adds no entry. The result is also null for a
// label that has died but has not been swept out yet.
ResourceWorldUI* ResourceWorldUIManager::LabelOf(const WorldResource& pickup) const {
  auto it = _labels.find(&pickup);
  return it == _labels.end() ? nullptr : it->second.Get();
}

}  // namespace Quenzo
