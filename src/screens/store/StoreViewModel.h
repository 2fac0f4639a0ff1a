#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "screens/store/StoreScreenBase.h"

namespace Quenzo {

// The Store tab: the store configuration laid out as categories of tiles, with the daily
// store's countdown and the chest-key tutorial.
class ContainerInventoryUI;

class StoreViewModel : public StoreScreenBase {
 public:
  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnPressedHide() { ViewModel::Hide(); }
  void DailyStoreRemainingTextUpdateTick();
  // "Refresh: HH:MM:SS" until the next midnight UTC of the game clock.
  static std::string RemainingText(long long secondsLeft);

  bool HasViewedEquipmentChestKeyTutorial() const;
  void ShowTutorial();
  void EquipmentChestKeyTutorialCompleted();
  bool StartedStoreTutorial() const { return _startedStoreTutorial; }
  const std::string& RemainingTimeText() const { return _dailyStorePackRemainingTimeText->text; }
  ContainerInventoryUI* ContainerInventory() const { return _containerInventoryUI.Get(); }

 protected:
  const char* ScreenTitle() const override { return "Store"; }
  void AfterBuild() override;
  void PlacePack(const StoreCategorySettings& settings, StoreCatagoryUIContainer& container,
                 const std::shared_ptr<StoreItemConfig>& item) override;

 private:
  engine::Routine CountdownRoutine();
  engine::Routine TutorialRoutine();
  void EndTutorialControlLoss();

  // The owned pinatas' row shows only while there is one.
  void ShowContainerRowWhenOwned();

  engine::Ref<ContainerInventoryUI> _containerInventoryUI;
  bool _startedStoreTutorial = false;
  engine::RoutineHandle _countdown;
  engine::RoutineHandle _tutorial;
};

}  // namespace Quenzo
