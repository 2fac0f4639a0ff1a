#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/SaveRecordsFwd.h"
#include "economy/StoreConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class ScrollRect;
}

namespace Quenzo {

class StoreUIItem;
class StoreUIPackItem;

// One category's area of a store screen: its banner and where its tiles go.
struct StoreCatagoryUIContainer {
  StoreItemCategory StoreItemCatagory = StoreItemCategory::None;
  bool HasBanner = true;
  engine::Ref<engine::GameObject> StoreCatagoryBanner;
  engine::Ref<engine::RectTransform> StoreItemContainer;
};

// What the store and the shop share: the configuration laid out as categories of tiles,
// rebuilt on every refresh and refreshed in place after purchases, and the count of chest
// keys at the last visit that the tab menu flags new keys by.
class StoreScreenBase : public ViewModel {
 public:
  static constexpr const char* cKeyCountLastViewedKey = "EquipmentChestKeyCountLastViewed";
  static constexpr float cTopOffset = 330, cBottomOffset = 185, cGap = 20;

  void Awake() override;
  void Init();
  virtual void RefreshStore();
  virtual void RefreshActiveStoreItemsUI();
  void RefreshEquipmentChestKeyCountLastViewed();
  void InitStore();

  int EquipmentChestKeysOwned() const;
  int LasViewedEquipmentChestKeyCount() const;
  bool CanAffordEquipmentChestWithKeySinceLastViewed() const;
  static bool CheckIfAlreadyPurchasedStorePack(const StoreItemConfig& item);
  void SetStoreItemUIButtonInteractiveState(bool interactive);

  const std::vector<engine::Ref<StoreUIItem>>& ActiveStoreUIItems() const { return _activeStoreUIItems; }
  const std::vector<engine::Ref<StoreUIPackItem>>& ActivePackStoreUIItems() const { return _activePackStoreUIItems; }
  // Every tile placed by the last build, in layout order (packs among them).
  const std::vector<engine::Ref<engine::GameObject>>& PlacedTiles() const { return _placedTiles; }
  StoreUIItem* FindTile(const std::string& storeItemID) const;
  StoreUIPackItem* FindPackTile(const std::string& storeItemID) const;
  bool BannerShown(StoreItemCategory category) const;
  engine::ScrollRect* ScrollRect() const { return _storeScrollRect.Get(); }
  bool ScrollingEnabled() const;

 protected:
  virtual const char* ScreenTitle() const = 0;
  // Places the tile of a pack listed under `settings`.
  virtual void PlacePack(const StoreCategorySettings& settings, StoreCatagoryUIContainer& container,
                         const std::shared_ptr<StoreItemConfig>& item) = 0;
  // Around every rebuild, before the old tiles go and after the new ones are placed.
  virtual void BeforeBuild() {}
  virtual void AfterBuild() {}
  StoreCatagoryUIContainer* ContainerFor(StoreItemCategory category);
  void Place(StoreCatagoryUIContainer& container, engine::GameObject& tile);
  void LayOut();
  static void SetBanner(StoreCatagoryUIContainer& container, bool shown);
  static ClientServerShared::PlayerGeneralData* General();
  // Keys of that id the player has: the carried bag, which the save's resources copy at every
  // commit, else the save itself.
  static int KeysOwned(const char* id);

  std::vector<StoreCatagoryUIContainer> _storeCatagoryUIContainers;
  engine::Ref<engine::Text> _dailyStorePackRemainingTimeText;
  engine::Ref<engine::ScrollRect> _storeScrollRect;
  engine::Ref<engine::RectTransform> _content;
  bool _initiated = false;
  std::vector<engine::Ref<StoreUIItem>> _activeStoreUIItems;
  std::vector<engine::Ref<StoreUIPackItem>> _activePackStoreUIItems;
  std::vector<engine::Ref<engine::GameObject>> _placedTiles;
  std::vector<std::vector<engine::Ref<engine::RectTransform>>> _placedPerContainer;
  std::shared_ptr<const StoreConfig> _storeConfig;
  // A row above the categories (the store's owned pinatas), laid out while it is active.
  engine::Ref<engine::RectTransform> _topRow;
};

}  // namespace Quenzo
