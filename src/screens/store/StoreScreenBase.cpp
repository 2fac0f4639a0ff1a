/*
 * Turns the store configuration into a scrolling screen of category areas and keeps the chest-key
 * count of the last visit. Awake creates one banner and one tile container per category; InitStore
 * empties and refills the containers, and LayOut then computes every position from the tiles'
 * sizes. Subclasses place packs and can adjust the result through hooks that run before the final
 * layout. The container list and _placedPerContainer share their indices, so the two must stay in
 * step.
 */
#include "screens/store/StoreScreenBase.h"

#include <fmt/format.h>

#include <chrono>

#include "analytics/AnalyticsService.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreUIItem.h"
#include "screens/store/StoreUIPackItem.h"
#include "shell/ui/MainTabMenu.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using Cat = StoreItemCategory;

namespace {

// The screen's category areas, top to bottom.
constexpr Cat cLayout[] = {Cat::SpecialOffer,  Cat::QuestPack, Cat::DailyStoreItem, Cat::EquipmentChest,
                           Cat::BoosterPack,   Cat::CardItem,  Cat::Ability,        Cat::Resource,
                           Cat::EquipmentItem, Cat::HCItem,    Cat::SCItem};

// Vertical room a banner takes in LayOut. Its panel is 10 lower, which leaves 5 free above and
// below.
constexpr float cBannerHeight = 80;

// A category added to cLayout without a case here gets a blank banner.
const char* BannerText(Cat category) {
  switch (category) {
    case Cat::SpecialOffer:
      return "Special Offers";
    case Cat::QuestPack:
      return "Quest Packs";
    case Cat::DailyStoreItem:
      return "Daily Store";
    case Cat::EquipmentChest:
      return "Chests";
    case Cat::BoosterPack:
      return "Card Packs";
    case Cat::CardItem:
      return "Cards";
    case Cat::Ability:
      return "Abilities";
    case Cat::Resource:
      return "Keys and Scrolls";
    case Cat::EquipmentItem:
      return "Equipment";
    case Cat::HCItem:
      return "Gems";
    case Cat::SCItem:
      return "Runes";
    default:
      return "";
  }
}

}  // namespace

// Null as long as any link from the profile service to the player data is missing, so callers must
// check.
ClientServerShared::PlayerGeneralData* StoreScreenBase::General() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  return data ? data->PlayerGeneralData().get() : nullptr;
}

// The carried bag wins when both it and the resource's configuration are there; otherwise the save
// is read. Negative amounts count as 0, and so does an unknown ID.
int StoreScreenBase::KeysOwned(const char* id) {
  auto* bag = Service<PlayerResources>::Get();
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  if (auto resource = spawnables ? spawnables->GetResourceFromID(id) : nullptr; bag && resource)
    return std::max(0, bag->GetAmount(*resource));
  auto* general = General();
  if (!general) return 0;
  // find rather than the index operator, so that asking for a key does not add an entry to the
  // save.
  auto it = general->Resources.find(id);
  return it == general->Resources.end() ? 0 : std::max(0, it->second);
}

void StoreScreenBase::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.12f, 0.12f, 0.2f, 1};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -MainMenuViewModel::cHeight - 60}, {900, 90});
  UiKit::Label(title->transform(), ScreenTitle(), 64);
  auto* countdown = UiKit::Rect(transform(), "Countdown", {0.5f, 1}, {0, -MainMenuViewModel::cHeight - 135}, {900, 60});
  _dailyStorePackRemainingTimeText =
      UiKit::Label(countdown->transform(), "", 36, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  auto* view = UiKit::Fill(transform(), "StoreScroll");
  view->SetOffsetMin({0, cBottomOffset});
  view->SetOffsetMax({0, -cTopOffset});
  view->gameObject().AddComponent<RectMask2D>();
  view->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0};
  _content = UiKit::Rect(view->transform(), "Content", {0.5f, 1}, {0, 0}, {1080, 100});
  // Pinned at the top, so the content grows downwards when LayOut changes its height.
  _content->pivot = {0.5f, 1};
  _storeScrollRect = view->gameObject().AddComponent<engine::ScrollRect>();
  _storeScrollRect->content = _content.Get();
  _storeScrollRect->movementType = MovementType::Clamped;
  // Screen order comes from cLayout, not from the configuration. The vector must not grow after
  // this loop: ContainerFor hands out pointers into it.
  for (Cat category : cLayout) {
    StoreCatagoryUIContainer container;
    container.StoreItemCatagory = category;
    auto* banner = UiKit::Panel(_content->transform(), "Banner-" + EnumName(category), {0.5f, 1}, {0, 0},
                                {1020, cBannerHeight - 10}, Color{0.25f, 0.2f, 0.4f, 1});
    UiKit::Label(banner->transform(), BannerText(category), 44);
    container.StoreCatagoryBanner = &banner->gameObject();
    container.StoreItemContainer =
        UiKit::Rect(_content->transform(), "Items-" + EnumName(category), {0.5f, 1}, {0, 0}, {1020, 0});
    container.StoreItemContainer->pivot = {0.5f, 1};
    _storeCatagoryUIContainers.push_back(container);
  }
  gameObject().SetActive(false);
}

// Does nothing until the store service has a configuration, and each refresh tries again. After
// that the screen keeps the same configuration object.
void StoreScreenBase::Init() {
  if (_initiated) return;
  auto* store = Service<StoreService>::Get();
  if (!store || !store->Config()) return;
  _storeConfig = store->SharedConfig();
  _initiated = true;
}

// The refresh of existing tiles works on the previous build, since InitStore comes last. Recording
// the key count here marks the current keys as seen.
void StoreScreenBase::RefreshStore() {
  Init();
  RefreshActiveStoreItemsUI();
  RefreshEquipmentChestKeyCountLastViewed();
  InitStore();
}

void StoreScreenBase::RefreshActiveStoreItemsUI() {
  if (auto* store = Service<StoreService>::Get()) store->RefreshRemainingRVsAvailableForDay();
  for (const auto& tile : _activeStoreUIItems)
    if (tile) {
      tile->RefreshGuaranteedTierAttempts();
      tile->RefreshStoreItemOffers();
    }
}

void StoreScreenBase::RefreshEquipmentChestKeyCountLastViewed() {
  PlayerPrefs::SetInt(cKeyCountLastViewedKey, EquipmentChestKeysOwned());
}

// Null for a category outside cLayout; InitStore then skips its settings.
StoreCatagoryUIContainer* StoreScreenBase::ContainerFor(Cat category) {
  for (auto& container : _storeCatagoryUIContainers)
    if (container.StoreItemCatagory == category) return &container;
  return nullptr;
}

void StoreScreenBase::Place(StoreCatagoryUIContainer& container, GameObject& tile) {
  _placedTiles.emplace_back(&tile);
  // The index is the distance from the start of the vector, so the container must be the element
  // itself: a copy would give a meaningless index. InitStore sizes the per-container lists before
  // any tile is placed.
  const auto index = static_cast<std::size_t>(&container - _storeCatagoryUIContainers.data());
  _placedPerContainer[index].emplace_back(tile.GetComponent<RectTransform>());
}

// Rebuilds everything from scratch. The tile lists are cleared before the objects are destroyed,
// so the coming layout sees only new tiles.
void StoreScreenBase::InitStore() {
  _activeStoreUIItems.clear();
  _activePackStoreUIItems.clear();
  _placedTiles.clear();
  _placedPerContainer.assign(_storeCatagoryUIContainers.size(), {});
  BeforeBuild();
  for (auto& container : _storeCatagoryUIContainers) {
    for (Transform* child : std::vector<Transform*>(container.StoreItemContainer->transform().children()))
      Destroy(&child->gameObject());
    // A category the configuration does not list stays out of sight.
    container.StoreCatagoryBanner->SetActive(false);
    // Switched on again because a subclass may have hidden it in AfterBuild of the last build.
    container.StoreItemContainer->gameObject().SetActive(true);
  }
  if (!_storeConfig) {
    LayOut();
    return;
  }
  for (const auto& settings : _storeConfig->CategorySettings) {
    StoreCatagoryUIContainer* container = ContainerFor(settings.StoreItemCategory);
    if (!container) continue;
    auto& parent = container->StoreItemContainer->transform();
    SetBanner(*container, settings.Enabled);
    if (!settings.Enabled) continue;
    if (settings.StoreItemCategory == Cat::DailyStoreItem) {
      // Cuts the current time down to its day, so the daily items change at midnight of TimeNow's
      // clock. The encoding runs from 0 for Sunday to 6 for Saturday: any time on a Wednesday
      // gives 3.
      const auto day = std::chrono::weekday(std::chrono::floor<std::chrono::days>(TimeService::TimeNow()));
      const int weekday = static_cast<int>(day.c_encoding());
      const auto& items = _storeConfig->DailyItemsForWeekday(weekday);
      if (items.empty()) {
        // Undoes the banner switched on above, so the empty category takes no room.
        SetBanner(*container, false);
        Log::Error(fmt::format("No configs found for day: {0} {1}", weekday, "disabling Daily Store catagory"));
        continue;
      }
      for (const auto& item : items) {
        auto* tile =
            StoreUIItem::Create(parent, StoreUIItem::Look::DailyReward, "StoreTile-" + item->StoreItemUniqueID);
        tile->Init(item, false, 1);
        _activeStoreUIItems.emplace_back(tile);
        Place(*container, tile->gameObject());
      }
      continue;
    }
    for (const auto& item : settings.StoreItemConfigsInCatagory) {
      if (!item) continue;
      if (!item->IsPackOfItems) {
        // The first match decides: a gem item that is also a daily RV item gets the daily look,
        // and a large gem item gets the currency look.
        const auto look = item->AllowRVToPurchase && item->IsDailyRVStoreItem ? StoreUIItem::Look::DailyReward
                          : item->StoreItemCategory == Cat::HCItem || item->StoreItemCategory == Cat::SCItem
                              ? StoreUIItem::Look::Currency
                          : item->StoreItemSize == StoreItemSize::Large ? StoreUIItem::Look::Large
                                                                        : StoreUIItem::Look::Small;
        auto* tile = StoreUIItem::Create(parent, look, "StoreTile-" + item->StoreItemUniqueID);
        tile->Init(item, false, 1);
        _activeStoreUIItems.emplace_back(tile);
        Place(*container, tile->gameObject());
      } else {
        PlacePack(settings, *container, item);
      }
    }
  }
  // Must come before LayOut, so that areas hidden by the hook give up their space.
  AfterBuild();
  LayOut();
}

// y starts at the top and runs negative downwards; each visible part subtracts its height.
// Positions are set from tile centres, so tiles need a centred pivot.
void StoreScreenBase::LayOut() {
  // Tiles flow in rows (three small ones, or one wide) under their banner.
  float y = -cGap;
  if (auto* top = _topRow.Get(); top && top->gameObject().activeSelf()) {
    top->anchoredPosition = {0, y - top->sizeDelta.y / 2};
    y -= top->sizeDelta.y + cGap;
  }
  // The shop can lay out before the first InitStore, when there are no lists yet; this adds empty
  // ones.
  _placedPerContainer.resize(_storeCatagoryUIContainers.size());
  for (std::size_t c = 0; c < _storeCatagoryUIContainers.size(); ++c) {
    auto& container = _storeCatagoryUIContainers[c];
    const bool banner = container.StoreCatagoryBanner->activeSelf();
    const bool shown = container.StoreItemContainer->gameObject().activeSelf();
    auto* bannerRt = container.StoreCatagoryBanner->GetComponent<RectTransform>();
    if (banner) {
      bannerRt->anchoredPosition = {0, y - cBannerHeight / 2};
      y -= cBannerHeight;
    }
    auto& items = *container.StoreItemContainer;
    items.anchoredPosition = {0, y};
    float rowY = 0, rowHeight = 0, x = 0;
    const float width = items.sizeDelta.x;
    for (const auto& placed : _placedPerContainer[c]) {
      if (!placed) continue;
      RectTransform* rt = placed.Get();
      const Vector2 size = rt->sizeDelta;
      // Wraps when the next tile would pass the right edge; the extra 1 absorbs float rounding. In
      // a 1020-wide row, a 1000-wide tile leaves x at 1020, so a second one starts a new row. The
      // x > 0 test lets a tile wider than the row stay in an empty one.
      if (x > 0 && x + size.x > width + 1) {
        rowY -= rowHeight + cGap;
        x = 0;
        rowHeight = 0;
      }
      // Anchored to the container's top left, where x and rowY are measured from.
      rt->anchorMin = rt->anchorMax = {0, 1};
      rt->anchoredPosition = {x + size.x / 2, rowY - size.y / 2};
      x += size.x + cGap;
      rowHeight = std::max(rowHeight, size.y);
    }
    // Finished rows plus the current one: two tiles of 480 give 500 + 480 = 980. A hidden or empty
    // area gets 0 and adds no gap.
    const float height = shown && rowHeight > 0 ? -rowY + rowHeight : 0;
    items.sizeDelta = {width, height};
    if (height > 0) y -= height + cGap;
  }
  // With no top row and a single category holding one 480-high tile, y goes from -20 to -100 after
  // the banner and to -600 after the tile, so the content is 620 high.
  _content->sizeDelta = {_content->sizeDelta.x, -y + cGap};
}

int StoreScreenBase::EquipmentChestKeysOwned() const {
  return KeysOwned("chestkey-gold") + KeysOwned("chestkey-silver");
}

int StoreScreenBase::LasViewedEquipmentChestKeyCount() const { return PlayerPrefs::GetInt(cKeyCountLastViewedKey, 0); }

// Compares totals of gold and silver together: 2 at the last visit and 3 now gives true, while one
// spent and one gained gives false.
bool StoreScreenBase::CanAffordEquipmentChestWithKeySinceLastViewed() const {
  return EquipmentChestKeysOwned() > LasViewedEquipmentChestKeyCount();
}

// Only the presence of the key counts; its stored value is not read.
bool StoreScreenBase::CheckIfAlreadyPurchasedStorePack(const StoreItemConfig& item) {
  return PlayerPrefs::HasKey(StoreService::cStoreItemPrefix + item.StoreItemUniqueID);
}

// Switching on does not revive a price button whose offer is unavailable, while the tile's own
// button follows the argument alone.
void StoreScreenBase::SetStoreItemUIButtonInteractiveState(bool interactive) {
  for (const auto& tile : _activeStoreUIItems)
    if (tile) {
      tile->StoreItemButton()->interactable = interactive;
      tile->PurchaseButton()->Button()->interactable = interactive && tile->PurchaseButton()->Available();
    }
  for (const auto& pack : _activePackStoreUIItems)
    if (pack) pack->PurchaseButton()->Button()->interactable = interactive && pack->PurchaseButton()->Available();
}

bool StoreScreenBase::ScrollingEnabled() const { return _storeScrollRect->vertical; }

// A container without a banner ignores the request, so callers need not check HasBanner.
void StoreScreenBase::SetBanner(StoreCatagoryUIContainer& container, bool shown) {
  if (container.HasBanner) container.StoreCatagoryBanner->SetActive(shown);
}

StoreUIItem* StoreScreenBase::FindTile(const std::string& storeItemID) const {
  for (const auto& tile : _activeStoreUIItems)
    if (tile && tile->AssignedStoreItemConfig() && tile->AssignedStoreItemConfig()->StoreItemUniqueID == storeItemID)
      return tile.Get();
  return nullptr;
}

// Searches all placed tiles by component, so it does not depend on a subclass filling
// _activePackStoreUIItems.
StoreUIPackItem* StoreScreenBase::FindPackTile(const std::string& storeItemID) const {
  for (const auto& placed : _placedTiles)
    if (placed)
      if (auto* pack = placed->GetComponent<StoreUIPackItem>();
          pack && pack->AssignedStoreItemConfig() && pack->AssignedStoreItemConfig()->StoreItemUniqueID == storeItemID)
        return pack;
  return nullptr;
}

// Reads the banner's own flag, so it can be true while the whole screen is inactive.
bool StoreScreenBase::BannerShown(Cat category) const {
  for (const auto& container : _storeCatagoryUIContainers)
    if (container.StoreItemCatagory == category) return container.StoreCatagoryBanner->activeSelf();
  return false;
}

}  // namespace Quenzo
