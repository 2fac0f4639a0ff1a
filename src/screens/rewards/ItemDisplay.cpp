/*
 * Builds and fills the tile of one reward. Create makes the rectangle, adds the component and runs
 * Build, which lays out a large and a small container once; Init then shows one of the two for the
 * reward it is given and writes its sprite and texts. PlayClaimAnimation later hands the stored
 * reward and the rectangle to the store's visuals, so Init has to run before it.
 */
#include "screens/rewards/ItemDisplay.h"

#include <fmt/format.h>

#include "config/AbilityConfig.h"
#include "config/ItemBundleConfig.h"
#include "config/ResourceConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ItemDisplay* ItemDisplay::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cSize, cSize});
  auto* display = rt->gameObject().AddComponent<ItemDisplay>();
  display->Build();
  return display;
}

// Both layouts are made up front with empty sprites and texts, so Init can be called again for
// another reward by switching containers, with nothing to rebuild.
void ItemDisplay::Build() {
  _rectTransform = GetComponent<engine::RectTransform>();
  gameObject().AddComponent<Image>()->color = Color{0.2f, 0.22f, 0.35f, 1};
  gameObject().AddComponent<Button>();
  _largeIconContainer = &UiKit::Fill(transform(), "Large")->gameObject();
  _largeItemIconDisplay = UiKit::Icon(_largeIconContainer->transform(), "Icon", "", {0.5f, 0.5f}, {0, 20}, {170, 170});
  _largeItemQuantityText = UiKit::Label(
      UiKit::Rect(_largeIconContainer->transform(), "Quantity", {0.5f, 0}, {0, 26}, {cSize, 44})->transform(), "", 40,
      TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _smallIconContainer = &UiKit::Fill(transform(), "Small")->gameObject();
  _storeItemTitleText = UiKit::Label(
      UiKit::Rect(_smallIconContainer->transform(), "Title", {0.5f, 1}, {0, -26}, {cSize - 16, 40})->transform(), "",
      28);
  _itemIconDisplay = UiKit::Icon(_smallIconContainer->transform(), "Icon", "", {0.5f, 0.5f}, {0, 4}, {110, 110});
  _smallItemQuantityText = UiKit::Label(
      UiKit::Rect(_smallIconContainer->transform(), "Quantity", {0.5f, 0}, {0, 30}, {cSize, 44})->transform(), "", 36,
      TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  // The icons let presses through to the Button on the display's own object.
  for (Image* icon : {_largeItemIconDisplay.Get(), _itemIconDisplay.Get()}) icon->raycastTarget = false;
}

void ItemDisplay::Init(const ResourceQuantityData& resourceQuantityData) {
  _resourceQuantityData = resourceQuantityData;
  const ResourceConfig* resource = resourceQuantityData.ResourceConfig.get();
  // Both casts give null for a null config, so a reward without one takes the small layout with an
  // empty sprite and title.
  const bool large = dynamic_cast<const ItemBundleConfig*>(resource) || dynamic_cast<const AbilityConfig*>(resource);
  _largeIconContainer->SetActive(large);
  _smallIconContainer->SetActive(!large);
  const std::string sprite = resource ? resource->Sprite : std::string();
  const std::string quantity = fmt::format("x{0}", resourceQuantityData.Quantity);
  if (large) {
    _largeItemIconDisplay->spriteName = sprite;
    _largeItemQuantityText->text = quantity;
    return;
  }
  _itemIconDisplay->spriteName = sprite;
  _storeItemTitleText->text = resource ? resource->ResourceTitle : std::string();
  _smallItemQuantityText->text = quantity;
}

bool ItemDisplay::LargeLayout() const { return _largeIconContainer->activeSelf(); }

const std::string& ItemDisplay::QuantityText() const {
  // Reads the text of the shown layout, since Init fills just one of the two.
  return LargeLayout() ? _largeItemQuantityText->text : _smallItemQuantityText->text;
}

// An automatic claim punches for 0.2 seconds, a single one for 0.5. Sound and visuals are each
// skipped if their service is absent.
void ItemDisplay::PlayClaimAnimation(bool autoClaim) {
  Tween::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, autoClaim ? 0.2f : 0.5f, 2, 1);
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySkillUpgrade();
  if (auto* store = Service<StoreService>::Get())
    store->ProcessResourceQuantityDataVisuals(_resourceQuantityData, _rectTransform.Get());
}

}  // namespace Quenzo
