#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/StoreConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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

// The Store tab: the store configuration laid out as categories of tiles, rebuilt on every
// refresh, with the daily store's countdown and the chest-key tutorial.
class StoreViewModel : public ViewModel {
 public:
  static constexpr const char* cKeyCountLastViewedKey = "EquipmentChestKeyCountLastViewed";
  static constexpr float cTopOffset = 330, cBottomOffset = 185, cGap = 20;

  void Awake() override;
  void Init();
  void Show() override;
  void Hide() override;
  void OnPressedHide() { ViewModel::Hide(); }
  void RefreshStore();
  void RefreshActiveStoreItemsUI();
  void RefreshEquipmentChestKeyCountLastViewed();
  void InitStore();
  void DailyStoreRemainingTextUpdateTick();
  // "Refresh: HH:MM:SS" until the next midnight UTC of the game clock.
  static std::string RemainingText(long long secondsLeft);

  int EquipmentChestKeysOwned() const;
  int LasViewedEquipmentChestKeyCount() const;
  bool CanAffordEquipmentChestWithKeySinceLastViewed() const;
  bool HasViewedEquipmentChestKeyTutorial() const;
  static bool CheckIfAlreadyPurchasedStorePack(const StoreItemConfig& item);

  void ShowTutorial();
  void EquipmentChestKeyTutorialCompleted();
  bool StartedStoreTutorial() const { return _startedStoreTutorial; }
  void SetStoreItemUIButtonInteractiveState(bool interactive);

  const std::vector<engine::Ref<StoreUIItem>>& ActiveStoreUIItems() const { return _activeStoreUIItems; }
  const std::vector<engine::Ref<StoreUIPackItem>>& ActivePackStoreUIItems() const { return _activePackStoreUIItems; }
  // Every tile placed by the last build, in layout order (packs among them).
  const std::vector<engine::Ref<engine::GameObject>>& PlacedTiles() const { return _placedTiles; }
  StoreUIItem* FindTile(const std::string& storeItemID) const;
  StoreUIPackItem* FindPackTile(const std::string& storeItemID) const;
  bool BannerShown(StoreItemCategory category) const;
  const std::string& RemainingTimeText() const { return _dailyStorePackRemainingTimeText->text; }
  engine::ScrollRect* ScrollRect() const { return _storeScrollRect.Get(); }
  bool ScrollingEnabled() const;

 private:
  StoreCatagoryUIContainer* ContainerFor(StoreItemCategory category);
  void Place(StoreCatagoryUIContainer& container, engine::GameObject& tile);
  void LayOut();
  engine::Routine CountdownRoutine();
  engine::Routine TutorialRoutine();
  void EndTutorialControlLoss();

  std::vector<StoreCatagoryUIContainer> _storeCatagoryUIContainers;
  engine::Ref<engine::Text> _dailyStorePackRemainingTimeText;
  engine::Ref<engine::ScrollRect> _storeScrollRect;
  engine::Ref<engine::RectTransform> _content;
  bool _initiated = false;
  bool _startedStoreTutorial = false;
  std::vector<engine::Ref<StoreUIItem>> _activeStoreUIItems;
  std::vector<engine::Ref<StoreUIPackItem>> _activePackStoreUIItems;
  std::vector<engine::Ref<engine::GameObject>> _placedTiles;
  std::vector<std::vector<engine::Ref<engine::RectTransform>>> _placedPerContainer;
  std::shared_ptr<const StoreConfig> _storeConfig;
  engine::RoutineHandle _countdown;
  engine::RoutineHandle _tutorial;
};

}  // namespace Quenzo
