/*
 * Boots the whole game on a preferences file in a temporary directory and checks what the economy
 * services hold after purchases, pack openings and reward claims. A test makes a Launch on the
 * fixture's path, waits for Playing, and only then asks for the store, currency, cards or bag. Two
 * tests keep their first Launch in an inner block, so it is torn down before a second one opens
 * the same file and has to find the earlier results there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainSceneFixture.h"
#include "config/AllCardsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/LevelRewardTrack.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/autoplay/EconomyRound.h"
#include "shell/boot/LoadingController.h"
#include "support/TempPath.h"

namespace Quenzo {
namespace {

namespace fs = std::filesystem;

// The game as it starts: the boot chain on a store file, up to play.
struct Launch {
  // The harness member is already built when this body runs. Values left in memory by an earlier
  // launch are dropped before the file is opened, and the scenes are registered before
  // PreLoadingScreen is loaded by name.
  explicit Launch(const fs::path& prefs) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    SetMainSceneOptions({});
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  // The body runs before the harness member is destroyed, so the prefs are emptied while the
  // harness still exists.
  ~Launch() { engine::PlayerPrefs::ResetInMemory(); }
  // Steps the game until loading has finished and a level is active, or gives up after the step
  // limit and returns false. Callers assert on it before touching any service.
  bool Playing() {
    return harness.StepUntil(
        [] {
          // Both services are looked up afresh on each check and may still be null early in the
          // boot.
          auto* loading = Service<LoadingController>::Get();
          auto* levels = Service<LevelController>::Get();
          return loading && loading->LoadingCompleted() && !loading->IsLoading() && levels && levels->ActiveLevel() &&
                 !levels->IsLoading();
        },
        3000);
  }
  engine::Harness harness;
};

class EconomyInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = quenzo_test::ThisTestsTempPath("quenzo-economy-game");
    // Clears what an interrupted run may have left. Only the directory is made again, so the first
    // launch finds no prefs.json.
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefs = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, prefs;
};

TEST_F(EconomyInTheGame, TheBootChainBuildsTheEconomyOnThePlayersSave) {
  Launch game(prefs);
  ASSERT_TRUE(game.Playing()) << game.harness.log().Dump();
  auto* store = Service<StoreService>::Get();
  auto* cards = Service<CardService>::Get();
  ASSERT_NE(store, nullptr);
  ASSERT_NE(store->Config(), nullptr) << "the shipped store configuration";
  ASSERT_NE(cards, nullptr);
  EXPECT_TRUE(cards->Initialized());
  EXPECT_FALSE(cards->OwnedCardData().empty()) << "the default cards";
  ASSERT_NE(cards->EquippedBallCard(), nullptr);
  ASSERT_NE(Service<CardPackService>::Get(), nullptr);
  EXPECT_EQ(Service<RewardGrants>::Get(), store) << "the level's pickups grant through the store";
  EXPECT_TRUE(
      game.harness.log().Contains("[PurchaseDelegate] Orvane purchase delegate failed for: PurchasingUnavailable"))
      << "offline, the publisher's store is not available";
}

TEST_F(EconomyInTheGame, APurchaseAndTheClaimedRewardsSurviveTheNextLaunch) {
  // Declared outside the block so the balance outlives the first launch and can be compared with
  // the second.
  int runes = 0;
  {
    Launch game(prefs);
    ASSERT_TRUE(game.Playing()) << game.harness.log().Dump();
    auto* store = Service<StoreService>::Get();
    auto* currency = Service<CurrencyService>::Get();
    auto* quest = Service<ProgressionService>::Get()->QuestProgression();
    // The gems must be there before the purchase: 100 awarded less the price of 10 leaves the 90
    // expected below.
    currency->AwardCurrencyInstant(CurrencyType::HC, 100);
    store->UserSelectedItemToPurchase(*store->Config()->GetStoreItemConfigFromID("rune"));  // 100 runes, 10 gems
    // Makes the level 1 reward claimable without playing the level, so the round has exactly one
    // reward to claim.
    quest->SetCanClaimRewardForLevel(quest->GetCurrentQuestConfig(), 1);
    const EconomyRound round = PlayEconomyRound();
    EXPECT_EQ(round.rewardsClaimed, 1);
    runes = currency->SoftCurrency();
    // A lower bound for the known gains; the exact balance is carried in runes to the second
    // launch.
    EXPECT_GE(runes, 300) << "100 bought, 200 from the level 1 reward";
    EXPECT_EQ(currency->HardCurrency(), 90);
  }
  Launch again(prefs);
  ASSERT_TRUE(again.Playing()) << again.harness.log().Dump();
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), runes);
  EXPECT_EQ(Service<CurrencyService>::Get()->HardCurrency(), 90);
  // A newly made track on the second launch finds nothing left, so the claim was saved along with
  // the currency.
  EXPECT_EQ(LevelRewardTrack().ClaimAll(), 0) << "claimed once, for good";
}

TEST_F(EconomyInTheGame, BoughtPacksDeliverTheirWholeCountWhenTheyDrawMoreSlotsThanCardsOwned) {
  Launch game(prefs);
  ASSERT_TRUE(game.Playing()) << game.harness.log().Dump();
  auto* store = Service<StoreService>::Get();
  auto* packs = Service<CardPackService>::Get();
  auto* cards = Service<CardService>::Get();
  auto* currency = Service<CurrencyService>::Get();
  const auto item = store->Config()->GetStoreItemConfigFromID("cardpack_mid_2");  // two Mid packs for stars
  ASSERT_TRUE(item);
  const int owned = static_cast<int>(cards->OwnedCardData().size());
  // The draw ignores its two arguments and asks for two slots more than there are cards: with 5
  // owned it would return 7.
  packs->SetSlotCountDraw([owned](int, int) { return owned + 2; });
  // Sums the booster copies over every owned card, so boosters count wherever the packs put them.
  auto copies = [&] {
    int n = 0;
    for (const auto& record : cards->OwnedCardData()) n += record->BoosterQuantityForLevelOwned;
    return n;
  };
  const int before = copies();
  // Awards the item's own price in its own currency, so the purchase can be paid whatever the
  // starting balance.
  currency->AwardCurrencyInstant(item->CurrencyType, static_cast<int>(item->StoreItemCost));
  store->UserSelectedItemToPurchase(*item);
  // Buying only queues the packs; the two wait here until OpenRemainingCardPacks empties the
  // queue.
  ASSERT_EQ(packs->MidCardPacksLeftToOpen(), 2);
  store->OpenRemainingCardPacks();
  EXPECT_EQ(packs->TotalCardPacksLeftToOpen(), 0);
  // No new card may appear, so the whole gain has to show up as copies on the cards already owned.
  EXPECT_EQ(static_cast<int>(cards->OwnedCardData().size()), owned);
  EXPECT_EQ(copies() - before, 2 * ConfigFinder::Instance()->AllCardsConfig()->MidCardPackTotalBoosters());
}

TEST_F(EconomyInTheGame, AnItemPricedInAResourceTakesItFromTheBagAndWithoutItIsRefused) {
  const char* const cKey = "chestkey-silver";
  int runes = 0;
  {
    Launch game(prefs);
    ASSERT_TRUE(game.Playing()) << game.harness.log().Dump();
    auto* store = Service<StoreService>::Get();
    auto* currency = Service<CurrencyService>::Get();
    auto* bag = Service<PlayerResources>::Get();
    ASSERT_TRUE(bag);
    auto key = ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(cKey);
    ASSERT_TRUE(key);
    bag->Add(key, 2);
    // A copy, so the price changes below leave the shipped store configuration as it was.
    StoreItemConfig item = *store->Config()->GetStoreItemConfigFromID("rune");  // 100 runes
    item.CurrencyType = CurrencyType::Resource;
    item.SecondaryPurchaseOptionResourceID = cKey;
    item.StoreItemCost = 1;
    runes = currency->SoftCurrency();
    std::vector<std::string> refusals;
    // Declared after refusals, so the subscription is destroyed before the vector its callback
    // writes to.
    auto refused = store->OnPurchaseError.Subscribe(
        [&](const std::string& title, const std::string&) { refusals.push_back(title); });
    // The first two rounds each take one key and give 100 runes; the third finds no key, raises
    // the error and gives nothing.
    for (int i = 0; i < 3; ++i) store->UserSelectedItemToPurchase(item);
    EXPECT_EQ(currency->SoftCurrency(), runes + 200) << "two keys paid for two";
    EXPECT_EQ(bag->GetAmount(*key), 0);
    EXPECT_EQ(refusals.size(), 1u) << "the third had nothing to pay with";
    // Read again after the purchases, so the second launch is compared with the balance that
    // includes the 200 runes.
    runes = currency->SoftCurrency();
  }
  Launch again(prefs);
  ASSERT_TRUE(again.Playing()) << again.harness.log().Dump();
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), runes);
  auto key = ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(cKey);
  EXPECT_EQ(Service<PlayerResources>::Get()->GetAmount(*key), 0) << "the price reached the disk with the goods";
}

}  // namespace
}  // namespace Quenzo
