/*
 * Runs the store screen on top of StoreScreenBase: a row of owned containers, a countdown ticking
 * once a second, the placing of packs and a scripted tutorial. Awake builds the row hidden;
 * AfterBuild decides whether it shows and hands later refreshes to ShowContainerRowWhenOwned. Show
 * starts the countdown and Hide stops it. ShowTutorial takes scrolling, paging and the item
 * buttons from the player, and EndTutorialControlLoss gives them back, either from the routine
 * when there is nothing to point at or from EquipmentChestKeyTutorialCompleted.
 */
#include "screens/store/StoreViewModel.h"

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
#include "screens/store/ContainerInventoryUI.h"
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

// Whole days since the clock's epoch, so the number changes at midnight UTC: 36 hours after the
// epoch gives 1, 48 hours gives 2.
int TodayNumber() { return static_cast<int>(TimeService::TimeNow().time_since_epoch() / std::chrono::hours(24)); }

}  // namespace

void StoreViewModel::Awake() {
  StoreScreenBase::Awake();
  _topRow = UiKit::Rect(_content->transform(), "PinataRow", {0.5f, 1}, {0, 0}, {1020, 220});
  auto* label = UiKit::Rect(_topRow->transform(), "PinataRowTitle", {0.5f, 1}, {0, -25}, {1020, 50});
  UiKit::Label(label->transform(), "Your Pinatas", 40, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _containerInventoryUI = ContainerInventoryUI::Create(_topRow->transform(), "ContainerInventoryUI");
  _containerInventoryUI->GetComponent<RectTransform>()->anchoredPosition = {0, -135};
  Ref<StoreViewModel> self(this);
  _containerInventoryUI->SetOnRefreshed([self] {
    if (self) self->ShowContainerRowWhenOwned();
  });
  // Hidden until AfterBuild has counted the buttons.
  _topRow->gameObject().SetActive(false);
}

void StoreViewModel::AfterBuild() {
  if (auto* row = _containerInventoryUI.Get()) {
    // Refreshed while the row is off, the buttons are counted before it shows.
    row->SetOnRefreshed(nullptr);
    // With the callback off, this refresh does not go through ShowContainerRowWhenOwned and its
    // LayOut; just the row's visibility is set below.
    row->RefreshContainers();
    Ref<StoreViewModel> self(this);
    row->SetOnRefreshed([self] {
      if (self) self->ShowContainerRowWhenOwned();
    });
    _topRow->gameObject().SetActive(row->ShownButtons() > 0);
  }
}

void StoreViewModel::ShowContainerRowWhenOwned() {
  auto* row = _containerInventoryUI.Get();
  if (!row || !_topRow) return;
  _topRow->gameObject().SetActive(row->ShownButtons() > 0);
  // Showing or hiding the row changes the space it needs, so the screen is laid out again.
  LayOut();
}

void StoreViewModel::Show() {
  ViewModel::Show();
  RefreshStore();
  // Show may come twice without a Hide between; stopping the old routine keeps a single countdown
  // running.
  StopRoutine(_countdown);
  _countdown = StartRoutine(CountdownRoutine());
}

void StoreViewModel::Hide() {
  StopRoutine(_countdown);
  ViewModel::Hide();
}

Routine StoreViewModel::CountdownRoutine() {
  while (true) {
    DailyStoreRemainingTextUpdateTick();
    // Real time keeps the countdown at one tick a second whatever the game's time scale is.
    co_await WaitForSecondsRealtime(1);
  }
}

void StoreViewModel::DailyStoreRemainingTextUpdateTick() {
  // A store left open across midnight is refreshed at the next tick. Without a general record the
  // check is skipped.
  if (auto* general = General(); general && general->DaysSinceEpochOnLastSave != TodayNumber()) RefreshStore();
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(TimeService::TimeRemainingForCurrentDay());
  _dailyStorePackRemainingTimeText->text = RemainingText(left.count());
}

std::string StoreViewModel::RemainingText(long long secondsLeft) {
  // Negative time shows as 00:00:00. For 3725 seconds the parts are 3725 / 3600 = 1, 62 % 60 = 2
  // and 3725 % 60 = 5, giving 01:02:05.
  secondsLeft = std::max(0LL, secondsLeft);
  return fmt::format("Refresh: {0:02d}:{1:02d}:{2:02d}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
}

void StoreViewModel::PlacePack(const StoreCategorySettings& settings, StoreCatagoryUIContainer& container,
                               const std::shared_ptr<StoreItemConfig>& item) {
  // A quest pack is sold once: bought, it leaves the store and takes its banner.
  const bool questPack = settings.StoreItemCategory == Cat::QuestPack;
  if (questPack && CheckIfAlreadyPurchasedStorePack(*item)) {
    SetBanner(container, false);
    return;
  }
  auto* tile =
      StoreUIPackItem::Create(container.StoreItemContainer->transform(), "StorePack-" + item->StoreItemUniqueID);
  tile->Init(item);
  // Quest packs alone are kept in this list; other packs are placed without being recorded here.
  if (questPack) _activePackStoreUIItems.emplace_back(tile);
  Place(container, tile->gameObject());
}

bool StoreViewModel::HasViewedEquipmentChestKeyTutorial() const {
  auto* general = General();
  return general && general->StoreChestTutorialViewed;
}

void StoreViewModel::ShowTutorial() {
  _startedStoreTutorial = true;
  _storeScrollRect->vertical = false;
  if (auto* ui = Service<UIService>::Get(); ui && ui->MainTabMenu()) ui->MainTabMenu()->SetPagingEnabled(false);
  SetStoreItemUIButtonInteractiveState(false);
  // A tutorial started again replaces the running one, so two routines do not fight over the
  // scroll position.
  StopRoutine(_tutorial);
  _tutorial = StartRoutine(TutorialRoutine());
}

void StoreViewModel::EndTutorialControlLoss() {
  _storeScrollRect->vertical = true;
  if (auto* ui = Service<UIService>::Get(); ui && ui->MainTabMenu()) ui->MainTabMenu()->SetPagingEnabled(true);
  SetStoreItemUIButtonInteractiveState(true);
}

Routine StoreViewModel::TutorialRoutine() {
  co_await WaitForSeconds(0.5f);
  const float from = _storeScrollRect->verticalNormalizedPosition();
  for (float t = 0; t < 0.65f; t += Time::deltaTime()) {
    // Moves in a straight line over 0.65 seconds: from 1.0, half the time gives 1.0 - 0.2 * 0.5 =
    // 0.9.
    _storeScrollRect->SetVerticalNormalizedPosition(from + (0.8f - from) * (t / 0.65f));
    co_await NextFrame();
  }
  // The last step of the loop stops short of the end, so the target is set exactly here.
  _storeScrollRect->SetVerticalNormalizedPosition(0.8f);
  if (HasViewedEquipmentChestKeyTutorial() || EquipmentChestKeysOwned() <= 0) {
    // Nothing to teach: the store is the player's again.
    _startedStoreTutorial = false;
    EndTutorialControlLoss();
    co_return;
  }
  AnalyticsService::TrackStartedEquipmentChestKeyTutorial();
  auto owns = [](const char* id) { return KeysOwned(id) > 0; };
  StoreUIItem* target = nullptr;
  for (const auto& tile : _activeStoreUIItems) {
    if (!tile || !tile->AssignedStoreItemConfig() ||
        tile->AssignedStoreItemConfig()->StoreItemCategory != Cat::EquipmentChest)
      continue;
    const bool gold = tile->AssignedStoreItemConfig()->IsGoldEquipmentChest;
    // Matches the chest to a key the player has: with just a gold key the silver chests are passed
    // over. The first match in tile order wins.
    if ((!gold && owns("chestkey-silver")) || (gold && owns("chestkey-gold"))) {
      target = tile.Get();
      break;
    }
  }
  // Without a target the routine has to return control itself, or the store would stay locked as
  // ShowTutorial left it.
  if (!target) {
    Log::Error("[EquipmentViewModel] No target PurchaseButton found! (Shouldn't be possible) Tutorial will not run...");
    _startedStoreTutorial = false;
    EndTutorialControlLoss();
    co_return;
  }
  // Only the chest the keys open can be pressed until it is.
  target->StoreItemButton()->interactable = true;
  target->PurchaseButton()->Button()->interactable = true;
  // The routine ends with scrolling and paging still off; EquipmentChestKeyTutorialCompleted turns
  // them on again.
  Log::Info("[StoreViewModel] The chest-key tutorial points at '" +
            target->AssignedStoreItemConfig()->StoreItemUniqueID + "'");
}

void StoreViewModel::EquipmentChestKeyTutorialCompleted() {
  // Without a general record the viewed mark is not stored, but the player still gets the controls
  // back.
  if (auto* general = General()) general->StoreChestTutorialViewed = true;
  AnalyticsService::TrackEndedEquipmentChestKeyTutorial();
  _startedStoreTutorial = false;
  EndTutorialControlLoss();
}

}  // namespace Quenzo
