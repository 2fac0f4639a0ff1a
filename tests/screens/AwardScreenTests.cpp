// The award screens over the booted game, opened as `--show-screen` opens them: the order of
// their callbacks, the video that doubles an award, and the displays of reward quantities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
#include "analytics/MonetizationService.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "screens/cards/AbilityAssignCardPack.h"
#include "screens/rewards/AwardItemViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"
#include "screens/rewards/ItemDisplay.h"
#include "screens/store/StoreUIItem.h"
#include "support/TestAds.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

using TestSupport::TestAds;

// Replaces the ad provider: true plays a video that is watched to its end, false one that is
// closed early. Call it after the game has booted, since the service comes from the boot.
void UseAds(bool watch) { Service<MonetizationService>::Get()->SetProvider(std::make_shared<TestAds>(watch)); }

// A store item that grants runes. The item's id is what tells two of them apart, and the flag
// decides whether a video may double it.
std::shared_ptr<StoreItemConfig> Doublable(const std::string& id, int quantity, bool doublable = true) {
  auto item = std::make_shared<StoreItemConfig>();
  item->StoreItemUniqueID = id;
  item->StoreItemCategory = StoreItemCategory::Resource;
  item->ResourceQuantityData = {ConfigFinder::Instance()->AllSpawnablesConfig()->RuneResourceConfig, quantity};
  item->CanBeDoubledByWatchingRV = doublable;
  return item;
}

// With auto-claim on, the caller hears only that the showing has finished. The claim callback
// belongs to the button, which never appears here.
TEST(AwardItemScreen, AnAutoClaimShowsNoButtonAndNeverCallsTheClaim) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  std::vector<std::string> calls;
  auto rune = ConfigFinder::Instance()->AllSpawnablesConfig()->RuneResourceConfig;
  screen->ShowAwardedItems(
      {{rune, 5}}, true, false, [&] { calls.push_back("claim"); }, [&] { calls.push_back("finished"); });
  // Looks at every frame and not only at the end, so a button that shows for a moment is caught
  // too.
  for (int i = 0; i < 60; ++i) {
    game.harness.Step();
    EXPECT_FALSE(screen->ClaimButtonShowing() || screen->DoubleRewardsButtonShowing());
    EXPECT_FALSE(screen->CloseButtonShowing()) << "the close comes only at the end";
  }
  game.harness.StepSeconds(AwardItemViewModel::cClaimPresentationSeconds + AwardItemViewModel::cFadeSeconds + 0.3f);
  EXPECT_EQ(calls, std::vector<std::string>{"finished"});
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

// A watched video counts as the claim: the rows change and the claim callback comes at once, while
// the finished callback waits for the presentation to end.
TEST(AwardItemScreen, AWatchedVideoDoublesTheShownQuantitiesAndLeavesTheCallersList) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  UseAds(true);
  auto* spawnables = ConfigFinder::Instance()->AllSpawnablesConfig();
  // Runes appear twice on purpose. The rows are not merged, so 5 and 120 are doubled separately to
  // 10 and 240.
  const std::vector<ResourceQuantityData> prizes{
      {spawnables->RuneResourceConfig, 5}, {spawnables->GemResourceConfig, 1}, {spawnables->RuneResourceConfig, 120}};
  std::vector<std::string> calls;
  screen->ShowAwardedItems(
      prizes, false, true, [&] { calls.push_back("claim"); }, [&] { calls.push_back("finished"); });
  game.harness.Step(3);
  ASSERT_TRUE(screen->DoubleRewardsButtonShowing());
  EXPECT_TRUE(screen->RowShown());
  screen->OnRewardedAdClaimPressed();
  ASSERT_EQ(screen->RowDisplays().size(), 3u);
  EXPECT_EQ(screen->RowDisplays()[0]->QuantityText(), "x10");
  EXPECT_EQ(screen->RowDisplays()[1]->QuantityText(), "x2");
  EXPECT_EQ(screen->RowDisplays()[2]->QuantityText(), "x240");
  // The screen doubles its own copy. Changing the caller's list would let a caller that grants
  // from it double the award a second time.
  EXPECT_EQ(prizes[0].Quantity, 5);
  EXPECT_EQ(prizes[2].Quantity, 120);
  EXPECT_EQ(calls, std::vector<std::string>{"claim"});
  EXPECT_FALSE(screen->ClaimButtonShowing());
  game.harness.StepSeconds(2.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"claim", "finished"}));
}

// Pressing the video button is not a claim in itself. When the video is not watched to its end, no
// callback comes, the quantities stay and the normal claim still works exactly once.
TEST(AwardItemScreen, AVideoClosedEarlyDoublesNothingAndTheClaimStaysTheWayOn) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  UseAds(false);
  auto rune = ConfigFinder::Instance()->AllSpawnablesConfig()->RuneResourceConfig;
  int claimed = 0;
  screen->ShowAwardedItems(
      {{rune, 5}, {rune, 7}}, false, true, [&] { ++claimed; }, nullptr);
  game.harness.Step(3);
  screen->OnRewardedAdClaimPressed();
  EXPECT_EQ(claimed, 0);
  EXPECT_EQ(screen->RowDisplays()[0]->QuantityText(), "x5");
  ASSERT_TRUE(screen->ClaimButtonShowing());
  screen->OnClaimPressed();
  EXPECT_EQ(claimed, 1);
}

// Shows three awards one after the other on the same screen, so the large layout of the ability
// has to be undone for the gems that follow.
TEST(AwardItemScreen, AnAbilityShowsLargeAndACurrencySmallWithItsTitle) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  auto* spawnables = ConfigFinder::Instance()->AllSpawnablesConfig();
  auto bomb = spawnables->GetResourceFromID("ability-bomb");
  ASSERT_NE(bomb, nullptr);
  screen->ShowAwardedItems({{bomb, 2}}, false, false, nullptr, nullptr);
  EXPECT_TRUE(screen->SingleItemDisplay().LargeLayout());
  EXPECT_EQ(screen->SingleItemDisplay().QuantityText(), "x2");
  screen->ShowAwardedItems({{spawnables->GemResourceConfig, 30}}, false, false, nullptr, nullptr);
  EXPECT_FALSE(screen->SingleItemDisplay().LargeLayout());
  EXPECT_EQ(screen->SingleItemDisplay().TitleText(), spawnables->GemResourceConfig->ResourceTitle);
  EXPECT_EQ(screen->SingleItemDisplay().QuantityText(), "x30");
  // An empty award says so and fills nothing.
  screen->ShowAwardedItems({}, false, false, nullptr, nullptr);
  EXPECT_TRUE(
      game.harness.log().Has(engine::LogLevel::Error, "resourceQuantityDatas is null or empty in ShowAwardedItems"));
}

// The pack carries the awarded quantity, so 3 bombs give x3, and it must come to an end by itself
// as it does after the ability screen.
TEST(AwardItemScreen, AClaimedAbilitySendsItsCardsToTheBattleBar) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  engine::GameObject::Create("AbilityCardPackPresentation")->AddComponent<AbilityCardPackPresentation>();
  auto bomb = ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID("ability-bomb");
  screen->ShowAwardedItems({{bomb, 3}}, false, false, nullptr, nullptr);
  // Steps past the button's delay, so the claim is pressed when a player could press it.
  game.harness.StepSeconds(AwardItemViewModel::cClaimButtonDelay + 0.2f);
  screen->OnClaimPressed();
  ASSERT_TRUE(game.harness.StepUntil([] { return engine::GameObject::Find("AbilityAssignCardPack") != nullptr; }, 60));
  auto* pack = engine::GameObject::Find("AbilityAssignCardPack")->GetComponent<AbilityAssignCardPack>();
  EXPECT_EQ(pack->CountText(), "x3");
  EXPECT_TRUE(game.harness.StepUntil([] { return engine::GameObject::Find("AbilityAssignCardPack") == nullptr; }, 600));
}

// A single item that cannot be doubled withdraws the offer for the whole award, even with a video
// ready. The second showing, with both items doublable, brings it back.
TEST(AwardStoreItemScreen, TheVideoIsOfferedOnlyWhenEveryItemCanBeDoubled) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  UseAds(true);
  screen->ShowAwardedItems({Doublable("a", 3), Doublable("b", 4, false)}, false, 1, true, nullptr, nullptr);
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimButtonDelay + 0.3f);
  EXPECT_TRUE(screen->ClaimButtonShowing());
  EXPECT_FALSE(screen->DoubleRewardsButtonShowing());
  // All doublable: after a watched video the tiles show twice, whatever the showing began with.
  int claimed = 0;
  // Starts at a multiplier of 1.5, so 3 runes make 4.5 and the tile shows x4. The video sets the
  // multiplier to 2 and does not double the 1.5, which is why the tiles end at x6 and x8 and not
  // at x9 and x12.
  screen->ShowAwardedItems(
      {Doublable("a", 3), Doublable("b", 4)}, false, 1.5f, true, [&] { ++claimed; }, nullptr);
  game.harness.StepSeconds(AwardStoreItemViewModel::cRevealSeconds + 0.1f);
  ASSERT_TRUE(screen->DoubleRewardsButtonShowing());
  ASSERT_EQ(screen->Tiles().size(), 2u);
  EXPECT_EQ(screen->Tiles()[0]->QuantityShown(), "x4");
  screen->OnRewardedAdClaimPressed();
  EXPECT_FLOAT_EQ(screen->ShownMultiplier(), 2);
  EXPECT_EQ(screen->Tiles()[0]->QuantityShown(), "x6");
  EXPECT_EQ(screen->Tiles()[1]->QuantityShown(), "x8");
  EXPECT_EQ(claimed, 1);
}

// The test never opens the screen for the item itself. Processing the item in the store has to do
// it, and within the same call, since no frame is stepped before the check.
TEST(AwardStoreItemScreen, TheStorePresentsAGrantedBundleByItself) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  game.harness.StepSeconds(3);
  auto* store = Service<StoreService>::Get();
  auto item = store->Config()->FindStoreItemConfig("rune");
  ASSERT_NE(item, nullptr);
  store->ProcessItem(*item, true, 1);
  ASSERT_TRUE(screen->gameObject().activeSelf());
  ASSERT_EQ(screen->ShownItems().size(), 1u);
  EXPECT_EQ(screen->ShownItems()[0]->StoreItemUniqueID, "rune");
  // It claims by itself: no button, gone after its presentation.
  EXPECT_FALSE(screen->ClaimButtonShowing());
  // Adds up the stages of an automatic claim, the delay, the presentation and the fade, with half
  // a second to spare, so the wait follows the constants when they are tuned.
  game.harness.StepSeconds(AwardStoreItemViewModel::cAutoClaimDelay +
                           AwardStoreItemViewModel::cClaimPresentationSeconds + AwardStoreItemViewModel::cFadeSeconds +
                           0.5f);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
