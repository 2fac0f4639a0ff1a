/*
 * Drives the store, the armoury shop and their popups through a real booted game, with the
 * publisher's purchases replaced by scripted prices and answers. Most tests share one fixture: it
 * boots the game over a throwaway save, a test opens a screen, fires button click events, steps
 * the harness so that screens and timers can move, and then reads back tiles, balances and log
 * lines. Prices and debug time are static state, so tests that need them set them before booting
 * and the fixture clears them afterwards. The few plain tests only check text formatting and need
 * no game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "HomeGame.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "economy/CurrencyService.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMetrics.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "platform/publisher/InAppPurchases.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/gacha/ChestGachaSequence.h"
#include "screens/gacha/GachaEnvironmentScene.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/store/ChestTierDropChancePopup.h"
#include "screens/store/MiniHCStorePopup.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/ShopViewModel.h"
#include "screens/store/SpecialOfferStoreItem.h"
#include "screens/store/StoreItemConfirmationPopup.h"
#include "screens/store/StoreUIItem.h"
#include "screens/store/StoreUIPackItem.h"
#include "screens/store/StoreViewModel.h"
#include "shell/GameScenes.h"
#include "shell/ui/GenericPopup.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/UIService.h"

namespace Quenzo {
namespace {

using IAP = platform::publisher::InAppPurchases;

using StoreGame = quenzo_test::HomeGame;

// Holds at most one running game. Pointers that a test takes from services or screens belong to
// that game and must not be used after another Boot or after TearDown.
class StoreScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from sharing a save. Tests within
    // one process do share the path, so a file left by an aborted run is removed before the first
    // Boot.
    _prefs = std::filesystem::temp_directory_path() / ("quenzo-store-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(_prefs);
    IAP::Reset();
  }
  void TearDown() override {
    // The game goes first, so that anything it might write while shutting down is deleted with the
    // file below.
    _game.reset();
    // The debug clock is static and outlives the game. Left set, the Sunday of the daily store
    // test would carry over into later tests.
    TimeService::ResetDebugTime();
    IAP::Reset();
    std::filesystem::remove(_prefs);
  }
  // Starts the game and waits for the home. It leaves the save file alone, so a second call within
  // a test acts as a restart on the same save. The check is an EXPECT because gtest's ASSERT
  // macros only work in functions returning void; a failed boot is therefore reported but does not
  // stop the test.
  StoreGame& Boot() {
    // Assigning the new game directly would construct it while the old one was still alive, with
    // both working on the same save file. Resetting first makes sure the old one is gone.
    _game.reset();
    _game = std::make_unique<StoreGame>(_prefs);
    EXPECT_TRUE(_game->StepUntilHome());
    return *_game;
  }
  // As the player does: the Store tab of the home's bar.
  StoreViewModel* PressStoreTab() {
    // Each lookup that fails returns null instead of failing here, so callers have to ASSERT on
    // the result before using it.
    auto* home = Service<MainTabMenuView>::Get();
    if (!home) return nullptr;
    auto* tab = dynamic_cast<engine::Button*>(home->FindVisibleTabButton(MainTabMenuType::Store));
    if (!tab) return nullptr;
    tab->onClick.Invoke();
    _game->harness.Step();
    auto* store = FindScreen<StoreViewModel>();
    // The screen object can exist while hidden, so finding it is not enough: it counts as open
    // only when its object is active.
    return store && store->gameObject().activeSelf() ? store : nullptr;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<StoreGame> _game;
};

TEST(StoreTileTexts, QuantitiesAsTheTileShowsThem) {
  struct Case {
    StoreItemCategory category;
    int quantity;
    float multiplier;
    bool doublable;
    std::string shown;
  };
  // The two currencies are shown with thousands separators and no prefix; the other categories get
  // an "x". The 0.5 rows pin down the rounding: 5 gives 2.5 and shows x2, 7 gives 3.5 and shows
  // x4, so halves go to the even number. Truncating would turn the second into x3, and rounding
  // halves up would turn the first into x3.
  const Case cases[] = {
      {StoreItemCategory::SCItem, 1500, 1, true, "1,500"}, {StoreItemCategory::HCItem, 1200000, 1, true, "1,200,000"},
      {StoreItemCategory::HCItem, 50, 1, true, "50"},      {StoreItemCategory::Resource, 3, 1, true, "x3"},
      {StoreItemCategory::Resource, 3, 2, true, "x6"},     {StoreItemCategory::Ability, 5, 0.5f, true, "x2"},
      {StoreItemCategory::Ability, 7, 0.5f, true, "x4"},   {StoreItemCategory::EquipmentChest, 1, 1, true, "x1"},
  };
  for (const Case& c : cases) {
    StoreItemConfig item;
    item.StoreItemCategory = c.category;
    item.ResourceQuantityData.Quantity = c.quantity;
    item.CanBeDoubledByWatchingRV = c.doublable;
    EXPECT_EQ(StoreUIItem::QuantityText(item, c.multiplier), c.shown) << EnumName(c.category) << " " << c.quantity;
  }
}

TEST(StoreTileTexts, PricesAndCountdown) {
  // A whole price has no decimal point, while a fractional one keeps its digits.
  EXPECT_EQ(PurchaseButton::PriceText(100), "x100");
  EXPECT_EQ(PurchaseButton::PriceText(99.5), "x99.5");
  // The argument is in seconds: 18000 + 180 + 9 = 18189 becomes 05:03:09, with each part padded to
  // two digits.
  EXPECT_EQ(StoreViewModel::RemainingText(5 * 3600 + 3 * 60 + 9), "Refresh: 05:03:09");
  EXPECT_EQ(StoreViewModel::RemainingText(0), "Refresh: 00:00:00");
  // 86399 seconds, the last value before a full day.
  EXPECT_EQ(StoreViewModel::RemainingText(23 * 3600 + 59 * 60 + 59), "Refresh: 23:59:59");
}

TEST_F(StoreScreens, GuaranteedTierTextNamesTheTierInItsColourAndTheAttemptsLeft) {
  Boot();
  StoreItemConfig chest;
  chest.StoreItemTier = ItemTier::Epic;
  chest.HasGuaranteedTierAfterAttempts = true;
  chest.AttemptsBeforeGuaranteedTierItem = 10;
  chest.ResourceQuantityData.Quantity = 1;
  const std::string text = StoreUIItem::GuaranteedTierText(chest, 3);
  // rfind with position 0 can only match at the very start, so this is a "starts with" check.
  EXPECT_EQ(text.rfind("Get <color=#", 0), 0u) << text;
  EXPECT_NE(text.find(">Epic<color=white> in 3 time(s)"), std::string::npos) << text;
  // The opening "Get <color=#" is 12 characters long, so index 12 is where the colour's hex digits
  // begin. White there would mean that the tier got no colour of its own.
  EXPECT_NE(text.find("FFFFFF"), 12u) << "the tier's own colour, not white: " << text;
  // With ten items in one purchase the guarantee covers the batch and not a single item, so the
  // wording changes to "at least one".
  chest.ResourceQuantityData.Quantity = 10;
  const std::string atLeast = StoreUIItem::GuaranteedTierText(chest, 3);
  EXPECT_EQ(atLeast.rfind("Get at least one <color=#", 0), 0u) << atLeast;
  EXPECT_NE(atLeast.find(">Epic"), std::string::npos);
}

TEST_F(StoreScreens, TheStoreTabOpensTheStoreLaidOutByCategory) {
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Service<MainTabMenuView>::Get()->ActiveTab(), MainTabMenuType::Store);
  EXPECT_NE(store->FindTile("chest-common"), nullptr);
  EXPECT_NE(store->FindTile("rune"), nullptr);
  EXPECT_NE(store->FindPackTile("quest-pack-1"), nullptr);
  EXPECT_TRUE(store->BannerShown(StoreItemCategory::QuestPack));
  // Only the prefix is checked because this test runs on the real clock, and the time left depends
  // on when it runs.
  EXPECT_EQ(store->RemainingTimeText().rfind("Refresh: ", 0), 0u);
  // The chest tile prices in runes, the gem bundle in the publisher's local price.
  auto* chest = store->FindTile("chest-common");
  EXPECT_EQ(chest->PurchaseButton()->Text(), "x500");
  EXPECT_TRUE(chest->PurchaseButton()->CurrencyImageShown());
  EXPECT_FALSE(store->FindTile("gem")->PurchaseButton()->CurrencyImageShown());
}

TEST_F(StoreScreens, ABoughtQuestPackLeavesTheStoreWithItsBanner) {
  Boot();
  // A bought one-time item is remembered as "true" under the prefix plus its id. Writing that
  // entry directly stands for an earlier purchase, and it must be there before the tab is opened.
  engine::PlayerPrefs::SetString(std::string(StoreService::cStoreItemPrefix) + "quest-pack-1", "true");
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->FindPackTile("quest-pack-1"), nullptr);
  // The banner has to go because the category has no tile left under it.
  EXPECT_FALSE(store->BannerShown(StoreItemCategory::QuestPack));
  EXPECT_TRUE(store->ActivePackStoreUIItems().empty());
}

TEST_F(StoreScreens, TheDailyStoreFollowsTheWeekdayAndChangesAtMidnight) {
  using namespace std::chrono;
  // Sunday 3 January 2027, 23:59:58 UTC.
  const auto sunday = sys_days{year{2027} / January / 3} + hours(23) + minutes(59) + seconds(58);
  // Set before Boot, so that the game already starts on that Sunday and does not see the day
  // change while loading.
  TimeService::SetDebugTime(time_point_cast<DateTime::duration>(sunday));
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* config = Service<StoreService>::Get()->Config();
  // One entry per weekday, with index 0 for Sunday and 1 for Monday. The checks below index into
  // it, so a shorter list has to stop the test here.
  ASSERT_EQ(config->DailyStoreItemsPerDay.size(), 7u);
  // The second item of the day stands for the whole day's list. The last check of this test relies
  // on Sunday and Monday having different items in that position.
  EXPECT_NE(store->FindTile(config->DailyStoreItemsPerDay[0][1]->StoreItemUniqueID), nullptr);
  // From 23:59:58 there are two seconds left until midnight UTC.
  EXPECT_EQ(store->RemainingTimeText(), "Refresh: 00:00:02");
  // Past midnight the next tick rebuilds the store with Monday's entry.
  TimeService::SetDebugTime(time_point_cast<DateTime::duration>(sunday + seconds(3)));
  // The clock now reads 00:00:01 on Monday, but moving it does not rebuild anything by itself.
  // Game time has to pass before the store's tick notices the new day.
  _game->harness.StepSeconds(1.2f);
  EXPECT_NE(store->FindTile(config->DailyStoreItemsPerDay[1][1]->StoreItemUniqueID), nullptr);
  EXPECT_EQ(store->FindTile(config->DailyStoreItemsPerDay[0][1]->StoreItemUniqueID), nullptr);
}

TEST_F(StoreScreens, BuyingAChestWithRunesAsksFirstAndTheSaveKeepsIt) {
  // Declared outside the block because they are compared after the restart. The block itself keeps
  // the first game's pointers out of reach once the second Boot has destroyed that game.
  int runesAfter = 0, chestsAfter = 0;
  {
    Boot();
    auto* currency = Service<CurrencyService>::Get();
    currency->AddSoftCurrency(800);
    // Read after the top-up, so the test does not depend on how many runes a new player starts
    // with. The 800 added are enough for the 500 the chest costs.
    const int runes = currency->SoftCurrency();
    const int chests = quenzo_test::PlayerGeneral().StoreChestOpenedCount;
    auto* store = PressStoreTab();
    ASSERT_NE(store, nullptr);
    store->FindTile("chest-common")->PurchaseButton()->Button()->onClick.Invoke();
    // Nothing is spent before the player says yes.
    EXPECT_EQ(currency->SoftCurrency(), runes);
    auto* popup = FindScreen<StoreItemConfirmationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    // The popup shows a tile of the same kind as the store's, but flagged as being in
    // confirmation. Pressing the store's tile asks the question; pressing this one's button is the
    // yes.
    ASSERT_NE(popup->ItemTile(), nullptr);
    EXPECT_EQ(popup->ItemTile()->AssignedStoreItemConfig()->StoreItemUniqueID, "chest-common");
    EXPECT_TRUE(popup->ItemTile()->ItemInConfirmation());
    // Counted before the yes, since the item is added to the profile as part of the purchase and
    // the later check expects exactly one more.
    const std::size_t owned = Service<ProfileService>::Get()
                                  ->ClientPlayerInfo()
                                  ->ClientPlayerData()
                                  ->PlayerEquipmentData()
                                  ->OwnedEquipment.size();
    popup->ItemTile()->PurchaseButton()->Button()->onClick.Invoke();
    _game->harness.Step(2);
    EXPECT_EQ(currency->SoftCurrency(), runes - 500);
    EXPECT_EQ(quenzo_test::PlayerGeneral().StoreChestOpenedCount, chests + 1);
    EXPECT_FALSE(popup->Showing());
    // The game's gacha scene opens the wooden chest, then offers the item it held.
    auto* gacha = GachaEnvironmentScene::Current();
    ASSERT_NE(gacha, nullptr) << "the home builds the gacha scene";
    EXPECT_TRUE(gacha->EnvironmentOn());
    ASSERT_NE(gacha->Sequence(), nullptr);
    EXPECT_TRUE(gacha->Sequence()->_woodenChest->activeSelf());
    EXPECT_FALSE(gacha->Sequence()->_goldChest->activeSelf());
    auto* selection = FindScreen<ItemSelectionViewModel>();
    ASSERT_NE(selection, nullptr);
    // The purchase is already paid and counted at this point, but the item is not offered until
    // the chest's lid has opened.
    EXPECT_FALSE(selection->gameObject().activeSelf());
    // Waits for the lid's own constant plus a margin, so the test still holds if the opening time
    // is changed.
    _game->harness.StepSeconds(ChestGachaSequence::cLidOpenSeconds + 1.2f);
    ASSERT_TRUE(selection->gameObject().activeSelf());
    EXPECT_TRUE(selection->SingleItemOffer());
    ASSERT_EQ(selection->OfferedItems().size(), 1u);
    const auto& equipment =
        Service<ProfileService>::Get()->ClientPlayerInfo()->ClientPlayerData()->PlayerEquipmentData()->OwnedEquipment;
    ASSERT_EQ(equipment.size(), owned + 1);
    // The newest entry in the profile must be the one on offer: the screen presents the item that
    // was granted and does not roll another.
    EXPECT_EQ(selection->OfferedItems()[0]->UniqueID, equipment.back().ItemUniqueID);
    selection->ContinueButton().onClick.Invoke();
    _game->harness.StepSeconds(1);
    EXPECT_FALSE(gacha->EnvironmentOn());
    EXPECT_FALSE(selection->gameObject().activeSelf());
    runesAfter = currency->SoftCurrency();
    chestsAfter = quenzo_test::PlayerGeneral().StoreChestOpenedCount;
  }
  // Restarts on the same save file, so the matching numbers can only come from what the first game
  // saved.
  Boot();
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), runesAfter);
  EXPECT_EQ(quenzo_test::PlayerGeneral().StoreChestOpenedCount, chestsAfter);
}

TEST_F(StoreScreens, CancellingTheQuestionSpendsNothing) {
  Boot();
  auto* currency = Service<CurrencyService>::Get();
  currency->AddSoftCurrency(800);
  const int runes = currency->SoftCurrency();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* tile = store->FindTile("chest-common");
  // This only opens the question. The balance was read before it and must be the same once the
  // popup has been closed.
  tile->PurchaseButton()->Button()->onClick.Invoke();
  auto* popup = FindScreen<StoreItemConfirmationPopup>();
  ASSERT_TRUE(popup && popup->Showing());
  engine::GameObject::Find("ConfirmationCloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
  // Gives the popup several frames to finish closing before its state is read.
  _game->harness.Step(30);
  EXPECT_FALSE(popup->Showing());
  EXPECT_EQ(currency->SoftCurrency(), runes);
  // A second offer shows only the second item.
  store->FindTile("scroll-helmet")->PurchaseButton()->Button()->onClick.Invoke();
  _game->harness.Step();
  ASSERT_NE(popup->ItemTile(), nullptr);
  // The popup is used again for a different item. The chest's tile from the cancelled question
  // must have been replaced, or a yes would buy the wrong item.
  EXPECT_EQ(popup->ItemTile()->AssignedStoreItemConfig()->StoreItemUniqueID, "scroll-helmet");
}

TEST_F(StoreScreens, AChestKeyOpensItsChestWithoutAskingAndTheTileCountsDown) {
  Boot();
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  auto key = quenzo_test::ShippedResource("chestkey-silver");
  ASSERT_NE(key, nullptr);
  // Three keys, so that one can be spent and the tile still has a count to show.
  for (int i = 0; i < 3; ++i) bag->CollectResourceInstant(key, false);
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* tile = store->FindTile("chest-common");
  // Keys needed over keys held: one of three here, and "1/2" after one is spent. While the player
  // holds a key, it takes the place of the rune price, icon included.
  EXPECT_EQ(tile->PurchaseButton()->Text(), "1/3");
  EXPECT_TRUE(tile->PurchaseButton()->AlertShown());
  EXPECT_EQ(tile->PurchaseButton()->CurrencySprite(), key->Sprite);
  const int chests = quenzo_test::PlayerGeneral().StoreChestOpenedCount;
  tile->PurchaseButton()->Button()->onClick.Invoke();
  // Checked without a step in between: with a key, the press itself opens the chest and takes the
  // key, and no confirmation comes first.
  EXPECT_EQ(bag->GetAmount(*key), 2);
  EXPECT_EQ(quenzo_test::PlayerGeneral().StoreChestOpenedCount, chests + 1);
  EXPECT_FALSE(FindScreen<StoreItemConfirmationPopup>()->Showing());
  _game->harness.Step();
  // The tile is looked up again after the step, as a refresh may have built a new one.
  EXPECT_EQ(store->FindTile("chest-common")->PurchaseButton()->Text(), "1/2");
}

TEST_F(StoreScreens, RewardedVideoTileStatesCountDownToClaimedOrPriced) {
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* service = Service<StoreService>::Get();
  // The two currencies lead to the two possible ends once the day's videos are used up: with None
  // there is nothing to pay with and the tile reads as claimed, with HC it falls back to its
  // price.
  for (auto currency : {CurrencyType::None, CurrencyType::HC}) {
    auto item = std::make_shared<StoreItemConfig>();
    // Watched videos are counted per item, so each round needs its own id. With a shared one, the
    // second round would start at the limit and never show "2/2".
    item->StoreItemUniqueID = "test-daily-" + EnumName(currency);
    item->StoreItemCategory = StoreItemCategory::Resource;
    item->AllowRVToPurchase = item->IsDailyRVStoreItem = true;
    item->RVLimitPerDay = 2;
    item->CurrencyType = currency;
    item->StoreItemCost = 5;
    auto* tile = StoreUIItem::Create(store->transform(), StoreUIItem::Look::DailyReward, "TestTile");
    tile->Init(item, false, 1);
    // Videos left over the daily limit. It counts down, so two of two means none has been watched
    // yet.
    EXPECT_EQ(tile->RVRemainingText(), "2/2");
    EXPECT_TRUE(tile->RVNotificationShown());
    EXPECT_TRUE(tile->RewardedVideoButtonShown());
    // A daily item hides its price as long as a free video is left, even in the HC round where a
    // cost of 5 is set.
    EXPECT_FALSE(tile->PurchaseButtonShown());
    service->IncrementRVsWatchedCountForStoreItem(*item);
    // The watched count lives in the service, so the tile has to be refreshed before it shows the
    // new number.
    tile->RefreshStoreItemOffers();
    EXPECT_EQ(tile->RVRemainingText(), "1/2");
    service->IncrementRVsWatchedCountForStoreItem(*item);
    tile->RefreshStoreItemOffers();
    EXPECT_FALSE(tile->RewardedVideoButtonShown());
    // Exactly one of these two is shown in each round, depending on the currency.
    EXPECT_EQ(tile->ClaimedShown(), currency == CurrencyType::None);
    EXPECT_EQ(tile->PurchaseButtonShown(), currency != CurrencyType::None);
  }
  // A priced video item that is not a daily one shows both ways.
  auto* bomb = store->FindTile("ability-bomb-3");
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->PurchaseButtonShown());
  EXPECT_TRUE(bomb->RewardedVideoButtonShown());
  // No video is ready in this build: the press says so and grants nothing.
  bomb->OnPressedRewardedAd();
  EXPECT_TRUE(_game->harness.log().Contains("Try again later!") ||
              service->GetRVsWatchedCountForStoreItem(*bomb->AssignedStoreItemConfig()) == 0);
}

TEST_F(StoreScreens, AStoppedChestKeyTutorialGivesTheStoreBack) {
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  // No keys: it stops after the scroll.
  store->ShowTutorial();
  // While the tutorial runs, the list cannot be scrolled and tiles other than its target cannot be
  // pressed. Each way out of it has to undo both, or the player would be stuck in a dead store.
  EXPECT_FALSE(store->ScrollingEnabled());
  EXPECT_FALSE(store->FindTile("rune")->PurchaseButton()->Button()->interactable);
  // Long enough for the tutorial's scroll to end and for it to look for its chest.
  _game->harness.StepSeconds(1.5f);
  EXPECT_TRUE(store->ScrollingEnabled());
  EXPECT_TRUE(store->FindTile("rune")->PurchaseButton()->Button()->interactable);
  EXPECT_FALSE(store->StartedStoreTutorial());
  // A gold key and no gold chest among the small chests: no target, the same.
  Service<PlayerResources>::Get()->CollectResourceInstant(quenzo_test::ShippedResource("chestkey-gold"), false);
  // The key was added behind the store's back, so the tiles are brought up to date before the
  // tutorial searches them.
  store->RefreshStore();
  store->ShowTutorial();
  _game->harness.StepSeconds(1.5f);
  EXPECT_TRUE(_game->harness.log().Contains("No target PurchaseButton found!"));
  EXPECT_TRUE(store->ScrollingEnabled());
  EXPECT_TRUE(store->FindTile("rune")->StoreItemButton()->interactable);
}

TEST_F(StoreScreens, TheChestKeyTutorialEndsWhenItsChestIsOpened) {
  Boot();
  Service<PlayerResources>::Get()->CollectResourceInstant(quenzo_test::ShippedResource("chestkey-silver"), false);
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  store->ShowTutorial();
  _game->harness.StepSeconds(1.5f);
  auto* chest = store->FindTile("chest-common");
  // With a matching key the tutorial stays on after its scroll and leaves just its chest
  // pressable. The same wait without a key ends it, as the previous test shows.
  EXPECT_TRUE(chest->PurchaseButton()->Button()->interactable);
  EXPECT_FALSE(store->FindTile("rune")->PurchaseButton()->Button()->interactable);
  chest->PurchaseButton()->Button()->onClick.Invoke();
  // No step is needed: opening the chest marks the tutorial as viewed and unlocks scrolling within
  // the press itself.
  EXPECT_TRUE(quenzo_test::PlayerGeneral().StoreChestTutorialViewed);
  EXPECT_TRUE(store->ScrollingEnabled());
}

TEST_F(StoreScreens, APurchaseWithNoAnswerTakesItsSpinnerDownAndSaysSo) {
  // A store that sells: the gems have a price.
  IAP::SetPrice("gem", "$0.99");
  Boot();
  // The purchase is accepted but never answered, so the spinner can only come down through the
  // service's own timeout.
  IAP::ScriptPurchase("gem", {IAP::Outcome::NeverAnswer, {}});
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* service = Service<StoreService>::Get();
  auto* ui = Service<UIService>::Get();
  store->FindTile("gem")->PurchaseButton()->Button()->onClick.Invoke();
  _game->harness.Step(40);
  EXPECT_TRUE(service->SpinnerShown());
  ASSERT_TRUE(ui->_loadingSpinnerCanvasGroup);
  EXPECT_TRUE(ui->_loadingSpinnerCanvasGroup->gameObject().activeSelf());
  // Two seconds beyond the timeout, so that the check does not sit right on its edge.
  _game->harness.StepSeconds(StoreService::cPurchaseTimeoutSeconds + 2);
  EXPECT_FALSE(service->SpinnerShown());
  EXPECT_TRUE(_game->harness.log().Contains("had no answer"));
  ASSERT_NE(ui->GenericPopup(), nullptr);
  EXPECT_TRUE(ui->GenericPopup()->gameObject().activeSelf());
  // And a failure answered at once ("not available") takes it down too.
  ui->GenericPopup()->OnClosePressed();
  // The same item is scripted again, now to fail. This also shows that the timed-out purchase does
  // not block a new one.
  IAP::ScriptPurchase("gem", {IAP::Outcome::Fail, {}});
  store->FindTile("gem")->PurchaseButton()->Button()->onClick.Invoke();
  _game->harness.Step(60);
  EXPECT_FALSE(service->SpinnerShown());
}

// Every drawn child of a small tile lies inside it: no panel or line spills over a neighbour.
void ExpectInside(const StoreUIItem& tile) {
  // Both rectangles are taken in screen space, so children at any depth can be compared with the
  // tile directly, whatever their parents' offsets are.
  const auto outer = tile.RectTransform()->screenRect();
  for (auto* image : tile.gameObject().GetComponentsInChildren<engine::Image>()) {
    // Hidden images are not drawn, so their rectangles do not matter.
    if (!image->gameObject().activeInHierarchy()) continue;
    const auto r = image->GetComponent<engine::RectTransform>()->screenRect();
    // Half a unit of slack on each side absorbs rounding in the layout.
    EXPECT_LE(outer.x - 0.5f, r.x) << image->gameObject().name();
    EXPECT_LE(r.x + r.width, outer.x + outer.width + 0.5f) << image->gameObject().name();
    EXPECT_LE(outer.y - 0.5f, r.y) << image->gameObject().name();
    EXPECT_LE(r.y + r.height, outer.y + outer.height + 0.5f) << image->gameObject().name();
  }
}

TEST_F(StoreScreens, APacksEntriesAreLaidOutWithinTheirOwnSmallTiles) {
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* pack = store->FindPackTile("quest-pack-1");
  ASSERT_NE(pack, nullptr);
  ASSERT_FALSE(pack->Entries().empty());
  // Makes sure that the tier checks in the loop ran at least once. Without it, a pack with no such
  // chest would pass with nothing tested.
  bool sawTier = false;
  for (const auto& entry : pack->Entries()) {
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->RectTransform()->sizeDelta.x, StoreUIPackItem::cEntrySize);
    ExpectInside(*entry);
    if (!entry->GuaranteedTierShown()) continue;
    // The chest's tier line goes on two lines at its full size rather than spill over the
    // entry or shrink out of reading.
    sawTier = true;
    EXPECT_FLOAT_EQ(entry->GuaranteedTierFontSize(), StoreUIItem::cTierTextSize);
    EXPECT_NE(entry->GuaranteedTierShownText().find('\n'), std::string::npos) << entry->GuaranteedTierShownText();
    // The line break must really make the text fit: its measured width has to leave 16 units of
    // the entry's width free.
    EXPECT_LE(engine::PreferredTextWidth(entry->GuaranteedTierShownText(), entry->GuaranteedTierFontSize(), true),
              entry->RectTransform()->sizeDelta.x - 16);
  }
  EXPECT_TRUE(sawTier) << "the quest pack holds a chest with a guaranteed tier";
  for (const auto& tile : store->ActiveStoreUIItems())
    if (tile) ExpectInside(*tile);
}

TEST_F(StoreScreens, CashPricesReadTheStoresPriceOrUnavailableOffline) {
  IAP::SetPrice("gem-large", "4,99 EUR");
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  // Only gem-large was given a price, so the other cash items read as unavailable. A price is
  // shown exactly as the publisher words it, with its comma and currency, while rune prices do not
  // depend on the publisher at all.
  EXPECT_EQ(store->FindTile("gem")->PurchaseButton()->Text(), PurchaseButton::cCashUnavailableText);
  EXPECT_EQ(store->FindTile("gem-large")->PurchaseButton()->Text(), "4,99 EUR");
  EXPECT_EQ(store->FindPackTile("quest-pack-1")->PurchaseButton()->Text(), PurchaseButton::cCashUnavailableText);
  EXPECT_EQ(store->FindTile("chest-common")->PurchaseButton()->Text(), "x500");
}

TEST_F(StoreScreens, AnUnavailableCashOfferLooksAndActsDisabledInTheStoreAndTheShop) {
  IAP::SetPrice("gem-large", "4,99 EUR");
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* gem = store->FindTile("gem")->PurchaseButton();
  EXPECT_FALSE(gem->Available());
  EXPECT_FALSE(gem->Button()->interactable);
  // The colours are read from the button's own image, with the priced gem-large as the reference
  // for a pressable button. Comparing the green channel is enough to tell the two apart.
  const auto grey = gem->Button()->GetComponent<engine::Image>()->color;
  const auto green = store->FindTile("gem-large")->PurchaseButton()->Button()->GetComponent<engine::Image>()->color;
  EXPECT_NE(grey.g, green.g) << "it does not look like the pressable one";
  EXPECT_TRUE(store->FindTile("gem-large")->PurchaseButton()->Button()->interactable);
  EXPECT_FALSE(store->FindPackTile("quest-pack-1")->PurchaseButton()->Button()->interactable);
  // Pressed all the same (the tile, the button), it asks the publisher for nothing.
  store->FindTile("gem")->StoreItemButton()->onClick.Invoke();
  // Firing the click event directly goes past the button's disabled state, so the purchase code
  // behind it has to refuse the item as well.
  gem->Button()->onClick.Invoke();
  _game->harness.Step(5);
  // Answers covers requests that came back and Unanswered those still open. Both have to be empty
  // to show that no request was made.
  EXPECT_TRUE(IAP::Answers().empty());
  EXPECT_EQ(IAP::Unanswered(), 0);
  EXPECT_FALSE(Service<StoreService>::Get()->SpinnerShown());
  // The end of the chest-key tutorial gives every button back, but not this one.
  store->SetStoreItemUIButtonInteractiveState(true);
  // The tutorial's unlock must respect an item's availability and not simply switch on each button
  // it finds.
  EXPECT_FALSE(gem->Button()->interactable);

  auto* shop = PushScreenToTop<ShopViewModel>();
  ASSERT_NE(shop, nullptr);
  shop->Show();
  _game->harness.Step();
  auto* offer = shop->FindOfferTile(ShopViewModel::cGoldArmourOfferID);
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(offer->OfferButton()->interactable);
  // The shop's offer tile is a different kind of tile with its own button, so the refusal is
  // checked there separately.
  offer->OfferButton()->onClick.Invoke();
  _game->harness.Step(5);
  EXPECT_EQ(IAP::Unanswered(), 0);
  EXPECT_FALSE(Service<StoreService>::Get()->SpinnerShown());
}

TEST_F(StoreScreens, TheConfirmationOpensInFrontOfTheStoreAndItsTabBar) {
  Boot();
  Service<CurrencyService>::Get()->AddSoftCurrency(800);
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  store->FindTile("chest-common")->PurchaseButton()->Button()->onClick.Invoke();
  auto* popup = FindScreen<StoreItemConfirmationPopup>();
  ASSERT_TRUE(popup && popup->Showing());
  const auto& siblings = popup->transform().parent()->children();
  // Siblings are drawn in order, so the last child lies on top. Anywhere else in the list, the tab
  // bar or the store could cover the question.
  EXPECT_EQ(siblings.back(), &popup->transform());
}

TEST_F(StoreScreens, TheShopSellsItsSpecialOfferOnceAndHidesTheCategoryWhenAllAreBought) {
  Boot();
  auto* shop = PushScreenToTop<ShopViewModel>();
  ASSERT_NE(shop, nullptr);
  shop->Show();
  _game->harness.Step();
  EXPECT_TRUE(_game->harness.log().Contains("Viewed Armory Shop"));
  auto* offer = shop->FindOfferTile(ShopViewModel::cGoldArmourOfferID);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->PriceText(), PurchaseButton::cCashUnavailableText);
  // The quest pack is sold there as any other pack: an offer tile, not a pack tile.
  EXPECT_NE(shop->FindOfferTile("quest-pack-1"), nullptr);
  EXPECT_EQ(shop->FindPackTile("quest-pack-1"), nullptr);
  EXPECT_TRUE(shop->ActivePackStoreUIItems().empty());
  EXPECT_TRUE(shop->BannerShown(StoreItemCategory::SpecialOffer));
  engine::PlayerPrefs::SetString(std::string(StoreService::cStoreItemPrefix) + ShopViewModel::cGoldArmourOfferID,
                                 "true");
  // Writing the entry does not notify the shop. The refresh makes it read again what has been
  // bought and rebuild its offers.
  shop->RefreshStore();
  EXPECT_EQ(shop->FindOfferTile(ShopViewModel::cGoldArmourOfferID), nullptr);
  EXPECT_FALSE(shop->BannerShown(StoreItemCategory::SpecialOffer));
  // No countdown and no way stuck: its back button returns to the home.
  engine::GameObject::Find("ShopBackButton")->GetComponent<engine::Button>()->onClick.Invoke();
  _game->harness.Step();
  EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(StoreScreens, GemsRunningShortScrollTheShopToItsBottom) {
  Boot();
  auto* shop = PushScreenToTop<ShopViewModel>();
  ASSERT_NE(shop, nullptr);
  shop->Show();
  _game->harness.Step();
  // 1 is the top of the list and 0 the bottom. Starting from the top makes sure that the move
  // checked below really took place.
  shop->ScrollRect()->SetVerticalNormalizedPosition(1);
  StoreItemConfig gems;
  gems.StoreItemUniqueID = "test-gem-priced";
  gems.CurrencyType = CurrencyType::HC;
  // Far more gems than the player of a new save has, so selecting the item ends in the "not
  // enough" path and not in a purchase.
  gems.StoreItemCost = 1000000;
  Service<StoreService>::Get()->UserSelectedItemToPurchase(gems);
  _game->harness.StepSeconds(ShopViewModel::cScrollSeconds + 0.2f);
  EXPECT_NEAR(shop->ScrollRect()->verticalNormalizedPosition(), 0, 0.01f);
}

TEST_F(StoreScreens, TheMiniGemStoreIsBuiltOnceAndRunsItsLastCloseCallback) {
  Boot();
  auto* service = Service<StoreService>::Get();
  auto* popup = PushScreenToTop<MiniHCStorePopup>();
  ASSERT_NE(popup, nullptr);
  int closedFirst = 0, closedSecond = 0;
  popup->Show([&] { ++closedFirst; });
  _game->harness.Step();
  ASSERT_TRUE(popup->Showing());
  // The expected number of tiles is worked out from the config, so adding a bundle there does not
  // break the test. Packs and empty entries are left out, and each remaining item adds one.
  std::size_t bundles = 0;
  for (const auto& settings : service->Config()->CategorySettings)
    if (settings.StoreItemCategory == StoreItemCategory::HCItem)
      for (const auto& item : settings.StoreItemConfigsInCatagory) bundles += item && !item->IsPackOfItems;
  // Without this, a config with no gem bundles would let the next check pass as 0 equals 0.
  ASSERT_GT(bundles, 0u);
  EXPECT_EQ(popup->Tiles().size(), bundles);
  popup->Hide();
  EXPECT_EQ(closedFirst, 1);
  // A second showing without a callback keeps the first; a later one replaces it. The list is
  // not built again.
  popup->Show(std::function<void()>{});
  popup->Hide();
  // Hiding does not use the callback up: the first one has now run twice, as the empty function
  // did not replace it.
  EXPECT_EQ(closedFirst, 2);
  popup->Show([&] { ++closedSecond; });
  EXPECT_EQ(popup->Tiles().size(), bundles);
  engine::GameObject::Find("MiniHCStoreCloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
  // The close button goes through the same path as Hide but now runs only the latest callback, so
  // the first counter stays at 2 and the second reaches 1.
  EXPECT_EQ(closedFirst, 2);
  EXPECT_EQ(closedSecond, 1);
}

TEST(ChestDropChances, PercentagesAsThePopupShowsThem) {
  struct Case {
    float chance;
    const char* shown;
  } cases[] = {{0.2f, "20%"}, {0.05f, "5%"}, {0.3f, "30%"}, {0.125f, "12.5%"}, {1, "100%"}, {0, "0%"}};
  // Chances are fractions of one. Values like 0.3f are not exact in binary (about 0.30000001), yet
  // they must read "30%", while a real fraction such as 0.125 keeps its decimal as "12.5%".
  for (const Case& c : cases) EXPECT_EQ(ChestTierDropChancePopup::PercentageText(c.chance), c.shown) << c.chance;
}

TEST_F(StoreScreens, TheInfoButtonShowsTheChestsChancesWithoutTheTiersItAlwaysOrNeverGives) {
  Boot();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* tile = store->FindTile("chest-common");
  ASSERT_TRUE(tile && tile->InfoButtonShown());
  // Opens the popup the way a player does, with the chest's configured chances. The made-up chest
  // below then replaces them, so the row checks do not depend on the config.
  tile->OnPressInfo();
  auto* popup = FindScreen<ChestTierDropChancePopup>();
  ASSERT_TRUE(popup && popup->Showing());
  StoreItemConfig chest;
  chest.UnCommonEquipmentPercentageChance = 0.3f;
  chest.RareEquipmentPercentageChance = 0.1f;
  chest.LegendaryEquipmentPercentageChance = 0;
  chest.EpicEquipmentPercentageChance = 1;
  popup->Show(chest);
  using Row = ChestTierDropChancePopup::Row;
  // Only chances strictly between 0 and 1 get a row: 0.3 and 0.1 are shown, while 0 (never) and 1
  // (always) are hidden.
  EXPECT_TRUE(popup->RowShown(Row::UnCommon));
  EXPECT_TRUE(popup->RowShown(Row::Rare));
  EXPECT_FALSE(popup->RowShown(Row::Legendary));
  EXPECT_FALSE(popup->RowShown(Row::Epic));
  EXPECT_EQ(popup->RowText(Row::Rare), "10%");
  // A hidden row still has its text filled in, so visibility and text have to be checked
  // separately.
  EXPECT_EQ(popup->RowText(Row::Epic), "100%");
  engine::GameObject::Find("DropChanceCloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(popup->Showing());
}

}  // namespace
}  // namespace Quenzo
