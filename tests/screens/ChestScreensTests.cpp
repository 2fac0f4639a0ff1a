// The chests' screens over the booted game, opened as `--show-screen` opens them and
// clicked through the touch input: the item choice hands over the pressed item once; the
// store award shows its items and its claim ends the showing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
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

// Follows one offer from showing to closing. The callback hides the offer itself, as the receiver
// of the item is expected to, so the second tap meets a screen that is already closing and must
// not choose again.
TEST(ItemSelectionScreen, APressedCellHandsOverItsItemOnceAndTheScreenHandsTheHeroBack) {
  GameShowingScreen game("item-selection");
  auto* screen = game.StepUntilShown<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_EQ(Service<ItemSelectionScreen>::Get(), screen) << "chests reach the screen through its service";
  // The screen needs time to finish appearing before it is offered items again.
  game.harness.StepSeconds(0.6f);

  // Offered again as a chest offers: the second cell is pressed, twice.
  const std::vector<std::shared_ptr<ItemConfig>> items = screen->OfferedItems();
  ASSERT_EQ(items.size(), 2u);
  Character* hero = Service<PlayerController>::Get()->Character();
  // The override is set by hand so that there is something to undo: hiding the offer has to
  // release the hero's movement.
  hero->SetCharacterMovementOverride(true, CharacterMovementType::Walk);
  std::vector<std::string> chosen;
  screen->OfferTwoItems(items, ItemTier::Rare, false, [&](const std::shared_ptr<ItemConfig>& item) {
    chosen.push_back(item->UniqueID);
    screen->HideOffer();
  });
  EXPECT_EQ(screen->OptionText(1), items[1]->Name);
  game.harness.StepSeconds(0.6f);
  game.Tap(screen->OptionButton(1));
  game.Tap(screen->OptionButton(1));
  // The whole list is compared, so both a wrong item and a second call would fail.
  EXPECT_EQ(chosen, std::vector<std::string>{items[1]->UniqueID});
  // This is read before the closing time is stepped, so the hero is released without waiting for
  // the screen to disappear.
  EXPECT_FALSE(hero->HasMovementOverride());
  game.harness.StepSeconds(0.7f);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST(ItemSelectionScreen, AListOfOneShowsOneCell) {
  GameShowingScreen game("item-selection");
  auto* screen = game.StepUntilShown<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const auto first = screen->OfferedItems().front();
  // The screen has just shown two items, so the second cell must be switched off and not merely
  // left unfilled. No callback is needed because nothing is pressed.
  screen->OfferTwoItems({first}, ItemTier::Common, false, nullptr);
  EXPECT_TRUE(screen->OptionButton(0).gameObject().activeSelf());
  EXPECT_FALSE(screen->OptionButton(1).gameObject().activeSelf());
}

// Two callbacks mark two moments: the claim is reported with the press, the finish only after the
// presentation has played and the screen is closing.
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
  // The wait is built from the screen's own constant plus a margin, so changing the delay does not
  // break the test.
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimButtonDelay + 0.2f);
  ASSERT_TRUE(screen->ClaimButtonShowing());
  game.Tap(screen->ClaimButton());
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(finished, 0) << "the claim presentation runs first";
  game.harness.StepSeconds(AwardStoreItemViewModel::cClaimPresentationSeconds + 0.8f);
  // Checked again after the presentation, since its end must not report the claim a second time.
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

// With the second argument true the showing ends by itself after the auto-claim delay and the
// presentation. The claim callback stays unused because it belongs to the press, so work that must
// happen in both cases has to hang on the finish callback.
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
