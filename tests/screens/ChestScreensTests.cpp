// The chests' screens over the booted game, opened as `--show-screen` opens them and
// clicked through the touch input: the item choice hands over the pressed item once; the
// store award shows its items and its claim ends the showing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ItemConfig.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "level/objects/ChestScreens.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// Videos that are always ready, watched or walked away from as the test says.
class TestAds : public AdProvider {
 public:
  explicit TestAds(bool watch) : watch(watch) {}
  bool IsRewardedVideoAvailable(bool) override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> onComplete) override {
    ++shown;
    onComplete(watch);
  }
  void ShowInterstitial(std::function<void(bool)> onComplete, bool) override { onComplete(false); }
  bool AreInterstitialDisplayConditionsMet() override { return false; }
  bool watch;
  int shown = 0;
};

std::shared_ptr<TestAds> UseAds(bool watch) {
  auto ads = std::make_shared<TestAds>(watch);
  if (auto* service = Service<MonetizationService>::Get()) service->SetProvider(ads);
  return ads;
}

void Tap(GameShowingScreen& game, engine::Button& button) {
  auto& input = game.harness.world().Get<engine::InputSystem>();
  input.Tap(button.GetComponent<engine::RectTransform>()->screenRect().center());
  game.harness.Step(3);
}

TEST(ItemSelectionScreen, APressedCellHandsOverItsItemOnceAndTheScreenHandsTheHeroBack) {
  GameShowingScreen game("item-selection");
  auto* screen = game.StepUntilShown<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_EQ(Service<ItemSelectionScreen>::Get(), screen) << "chests reach the screen through its service";
  game.harness.StepSeconds(0.6f);

  // Offered again as a chest offers: the second cell is pressed, twice.
  const std::vector<std::shared_ptr<ItemConfig>> items = screen->OfferedItems();
  ASSERT_EQ(items.size(), 2u);
  Character* hero = Service<PlayerController>::Get()->Character();
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Walk);
  std::vector<std::string> chosen;
  screen->OfferTwoItems(items, ItemTier::Rare, false, [&](const std::shared_ptr<ItemConfig>& item) {
    chosen.push_back(item->UniqueID);
    screen->HideOffer();
  });
  EXPECT_EQ(screen->OptionText(1), (items[1]->ResourceTitle.empty() ? items[1]->UniqueID : items[1]->ResourceTitle) +
                                       "\n" + EnumName(items[1]->ItemTier));
  game.harness.StepSeconds(0.6f);
  Tap(game, screen->OptionButton(1));
  Tap(game, screen->OptionButton(1));
  EXPECT_EQ(chosen, std::vector<std::string>{items[1]->UniqueID});
  EXPECT_FALSE(hero->HasMovementOverride());
  game.harness.StepSeconds(0.7f);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST(ItemSelectionScreen, AListOfOneShowsOneCell) {
  GameShowingScreen game("item-selection");
  auto* screen = game.StepUntilShown<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const auto first = screen->OfferedItems().front();
  screen->OfferTwoItems({first}, ItemTier::Common, false, nullptr);
  EXPECT_TRUE(screen->OptionButton(0).gameObject().activeSelf());
  EXPECT_FALSE(screen->OptionButton(1).gameObject().activeSelf());
}

// With a video ready, an offer brings the more-choices button up after its delay; each
// watched video offers two new items of the tier to the same callback, and after two the
// button stays away. Offline (no video ready) it never shows.
TEST(ItemSelectionScreen, AWatchedVideoOffersNewChoicesTwiceAndNoMore) {
  GameShowingScreen game("item-selection");
  auto* screen = game.StepUntilShown<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const std::vector<std::shared_ptr<ItemConfig>> items = screen->OfferedItems();
  const ItemTier tier = items.front()->ItemTier;
  std::vector<std::string> chosen;
  auto choose = [&](const std::shared_ptr<ItemConfig>& item) { chosen.push_back(item->UniqueID); };

  screen->OfferTwoItems(items, tier, true, choose);
  game.harness.StepSeconds(ItemSelectionViewModel::cNewChoicesDelay + 0.5f);
  EXPECT_FALSE(screen->NewChoicesShowing()) << "offline no video is ready";

  auto ads = UseAds(false);
  screen->OfferTwoItems(items, tier, true, choose);
  game.harness.StepSeconds(ItemSelectionViewModel::cNewChoicesDelay - 0.5f);
  EXPECT_FALSE(screen->NewChoicesShowing());
  game.harness.StepSeconds(1.0f);
  ASSERT_TRUE(screen->NewChoicesShowing());
  EXPECT_EQ(screen->SpinsLeftText(), "2 Spins Left");
  // Walked away from: the same offer comes back, the spin is spent.
  Tap(game, screen->NewChoicesButton());
  EXPECT_EQ(ads->shown, 1);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_EQ(screen->OfferedItems(), items);
  EXPECT_EQ(screen->CurrentSpins(), 1);

  ads->watch = true;
  Tap(game, screen->NewChoicesButton());
  EXPECT_EQ(ads->shown, 2);
  EXPECT_EQ(screen->CurrentSpins(), 2);
  ASSERT_EQ(screen->OfferedItems().size(), 2u);
  for (const auto& item : screen->OfferedItems()) EXPECT_EQ(item->ItemTier, tier);
  game.harness.StepSeconds(ItemSelectionViewModel::cNewChoicesDelay + 0.5f);
  EXPECT_FALSE(screen->NewChoicesShowing()) << "two spins are the most one opening gets";
  game.harness.StepSeconds(0.6f);
  Tap(game, screen->OptionButton(0));
  EXPECT_EQ(chosen, std::vector<std::string>{screen->OfferedItems()[0]->UniqueID})
      << "the new choices reach the first offer's callback";
  screen->Hide();
  EXPECT_EQ(screen->CurrentSpins(), 0);
}

// With a video ready, the double-rewards button comes before the claim button; a watched
// video shows the quantities doubled and claims at once, naming the claim once.
TEST(AwardScreen, AWatchedVideoDoublesTheAwardAndClaimsItOnce) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const auto items = screen->ShownItems();
  ASSERT_FALSE(items.empty());
  int claimed = 0, finished = 0;
  auto ads = UseAds(true);
  screen->ShowAwardedItems(
      items, false, 1, true, [&] { ++claimed; }, [&] { ++finished; });
  game.harness.StepSeconds(AwardStoreItemViewModel::cDoubleButtonDelay + 0.1f);
  ASSERT_TRUE(screen->DoubleRewardsShowing());
  EXPECT_FALSE(screen->ClaimButtonShowing());
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimAfterDoubleDelay + 0.1f);
  ASSERT_TRUE(screen->ClaimButtonShowing());
  Tap(game, screen->DoubleRewardsButton());
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(screen->QuantityMultiplier(), 2.0f);
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(screen->ClaimButtonShowing());
  Tap(game, screen->ClaimButton());
  EXPECT_EQ(claimed, 1) << "the claim counts once";
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimPresentationSeconds + 0.8f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen->gameObject().activeSelf());

  // Without the offer the video is never asked for.
  screen->ShowAwardedItems(items, false, 1, false, nullptr, nullptr);
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimButtonDelay + 0.2f);
  EXPECT_FALSE(screen->DoubleRewardsShowing());
  EXPECT_TRUE(screen->ClaimButtonShowing());
}

TEST(AwardScreen, TheClaimButtonComesAfterAPauseAndItsPressEndsTheShowingOnce) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_EQ(Service<AwardScreen>::Get(), screen) << "gift boxes reach the screen through its service";
  ASSERT_EQ(screen->ShownItems().size(), 1u);
  int claimed = 0, finished = 0;
  screen->ShowAwardedItems(
      screen->ShownItems(), false, 1, false, [&] { ++claimed; }, [&] { ++finished; });
  EXPECT_FALSE(screen->ItemsText().empty());
  EXPECT_FALSE(screen->ClaimButtonShowing());
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimButtonDelay + 0.2f);
  ASSERT_TRUE(screen->ClaimButtonShowing());
  Tap(game, screen->ClaimButton());
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(finished, 0) << "the claim presentation runs first";
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimPresentationSeconds + 0.8f);
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST(AwardScreen, AnAutoClaimNeedsNoPressAndNamesNoClaim) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  int claimed = 0, finished = 0;
  screen->ShowAwardedItems(
      screen->ShownItems(), true, 1, false, [&] { ++claimed; }, [&] { ++finished; });
  game.harness.StepSeconds(AwardStoreItemViewModel::cAutoClaimDelay +
                           AwardStoreItemViewModel::cClaimPresentationSeconds + 0.8f);
  EXPECT_FALSE(screen->ClaimButtonShowing());
  EXPECT_EQ(claimed, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
