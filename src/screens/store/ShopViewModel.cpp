/*
 * Fills the shared store screen with special-offer tiles and adds a back button and an animated
 * scroll. The base class drives the build: with a configuration loaded, RefreshStore leads to
 * BeforeBuild, then PlacePack for the packs, then AfterBuild, and _offerTiles is refilled on the
 * way. Whether an offer is bought is read from the saved purchase marks during a build, so a sold
 * offer leaves at the next rebuild.
 */
#include "screens/store/ShopViewModel.h"

#include "analytics/AnalyticsService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/store/SpecialOfferStoreItem.h"
#include "screens/store/StoreUIPackItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using Cat = StoreItemCategory;

void ShopViewModel::Awake() {
  StoreScreenBase::Awake();
  // Opened over the home rather than as its tab, the shop needs its own way back.
  Ref<ShopViewModel> self(this);
  UiKit::MakeButton(transform(), "ShopBackButton", "Back", {0, 1}, {110, -MainMenuViewModel::cHeight - 60}, {180, 90},
                    Color{0.3f, 0.35f, 0.55f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->ViewModel::Hide();
      });
}

void ShopViewModel::Show() {
  ViewModel::Show();
  // The base Awake builds the countdown label for this screen too, so it is switched off on every
  // show.
  if (_dailyStorePackRemainingTimeText) _dailyStorePackRemainingTimeText->gameObject().SetActive(false);
  RefreshStore();
  AnalyticsService::TrackViewedShop();
}

void ShopViewModel::RefreshStore() {
  StoreScreenBase::RefreshStore();
  LayOut();
}

// Called by the base RefreshStore before it rebuilds, so this layout may run on the previous
// build's tiles, or on none the first time.
void ShopViewModel::RefreshActiveStoreItemsUI() {
  StoreScreenBase::RefreshActiveStoreItemsUI();
  LayOut();
}

void ShopViewModel::PlaceOffer(StoreCatagoryUIContainer& container, const std::shared_ptr<StoreItemConfig>& item) {
  auto* tile =
      SpecialOfferStoreItem::Create(container.StoreItemContainer->transform(), "ShopOffer-" + item->StoreItemUniqueID);
  tile->Init(item);
  // The base's FindTile does not search this list; FindOfferTile does.
  _offerTiles.emplace_back(tile);
  Place(container, tile->gameObject());
}

void ShopViewModel::PlacePack(const StoreCategorySettings& settings, StoreCatagoryUIContainer& container,
                              const std::shared_ptr<StoreItemConfig>& item) {
  if (settings.StoreItemCategory != Cat::SpecialOffer) {
    PlaceOffer(container, item);
    return;
  }
  // Checked before the ID, so a bought offer is skipped quietly, and only an unbought one with
  // another ID is logged.
  if (CheckIfAlreadyPurchasedStorePack(*item)) return;
  if (item->StoreItemUniqueID != cGoldArmourOfferID) {
    Log::Error("Unknown store item in catagory");
    return;
  }
  PlaceOffer(container, item);
}

void ShopViewModel::AfterBuild() {
  // Special offers are sold once: a category with every offer bought leaves the shop.
  for (const auto& settings : _storeConfig->CategorySettings) {
    if (settings.StoreItemCategory != Cat::SpecialOffer || !settings.Enabled) continue;
    StoreCatagoryUIContainer* container = ContainerFor(settings.StoreItemCategory);
    if (!container) continue;
    // Starts true, so an enabled category with no items is hidden as well. InitStore lays out
    // after this hook, and the hidden area then takes no height.
    bool allBought = true;
    for (const auto& item : settings.StoreItemConfigsInCatagory)
      if (item && !CheckIfAlreadyPurchasedStorePack(*item)) allBought = false;
    if (!allBought) continue;
    SetBanner(*container, false);
    container->StoreItemContainer->gameObject().SetActive(false);
  }
}

void ShopViewModel::GoToScrollPosition(float position) {
  engine::ScrollRect* scroll = _storeScrollRect.Get();
  if (!scroll) return;
  // A tween still running would keep writing its own position against the new one. SetTarget below
  // is what lets this call find it.
  Tween::KillTweensOf(scroll);
  const float from = scroll->verticalNormalizedPosition();
  Ref<engine::ScrollRect> target(scroll);
  Tween::Float(from, position, cScrollSeconds, [target](float v) {
    if (target) target->SetVerticalNormalizedPosition(v);
  }).SetTarget(scroll);
}

// Gives null for an offer already bought, since no tile was built for it.
SpecialOfferStoreItem* ShopViewModel::FindOfferTile(const std::string& storeItemID) const {
  for (const auto& tile : _offerTiles)
    if (tile && tile->AssignedStoreItemConfig() && tile->AssignedStoreItemConfig()->StoreItemUniqueID == storeItemID)
      return tile.Get();
  return nullptr;
}

}  // namespace Quenzo
