/*
 * Plays the skill selection screen inside the running game: it waits for the screen, lets the
 * reels stop, taps a card and compares the hero's skills before and after. The tests read the
 * offer only once the screen is no longer blocked, and reach the hero through HeroSkills. Besides
 * the game's own offer they cover the card texts, how the reels are dealt, the row of held skills
 * and an offer made by a chest.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "GameShowingScreen.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/SkillConfig.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "screens/skills/SelectedSkillsContainer.h"
#include "screens/skills/SkillInfoContainer.h"
#include "screens/skills/SkillScrollAreaController.h"
#include "screens/skills/SkillSelectionOptionCellView.h"
#include "screens/skills/SkillSelectionViewModel.h"
#include "shell/GameController.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// Looked up afresh on each call and null until there is a hero. Tests that use the result
// unchecked have first waited for the selection screen.
CharacterSkills* HeroSkills() { return PlayerCharacter() ? PlayerCharacter()->GetPart<CharacterSkills>() : nullptr; }

// The reels stop one after the other; then a press on one takes its skill.
bool WaitForStop(GameShowingScreen& game, SkillSelectionViewModel& screen) {
  // Gives up after 600 steps and returns false, so callers assert on it before they touch a card.
  return game.harness.StepUntil([&] { return !screen.Blocked(); }, 600);
}

TEST(SkillSelection, TheEarnedOfferSpinsStopsAndAPressGivesTheHeroThatSkill) {
  GameShowingScreen game("skill-selection");
  auto* screen = game.StepUntilShown<SkillSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_TRUE(screen->Blocked()) << "no option takes a press while the reels spin";
  EXPECT_FALSE(screen->Scroller(0).Cell().Button().interactable);
  ASSERT_TRUE(WaitForStop(game, *screen));
  // A copy, so the three skills can still be compared after the tap has closed the screen.
  const auto offer = screen->FinalWeightedSkillBundlesToOffer();
  ASSERT_EQ(offer.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->Scroller(i).Cell().ActiveSkillConfig(), offer[i]) << i;
  EXPECT_FALSE(screen->RespinShown()) << "no advert is ever ready offline";

  // Taken before the tap: the check below is on the rise by one, whatever the level was at the
  // start.
  const int levelBefore = HeroSkills()->CurrentSkillProgresslevelInQuest();
  game.Tap(screen->Scroller(1).Cell().Button());
  ASSERT_TRUE(HeroSkills()->PlayerAlreadyHasSkill(*offer[1])) << game.harness.log().Dump();
  EXPECT_EQ(HeroSkills()->CurrentSkillProgresslevelInQuest(), levelBefore + 1) << "one choice used up";
  // The result is dropped on purpose of the line after it, which checks the same condition and
  // carries the message.
  game.harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 120);
  EXPECT_FALSE(screen->gameObject().activeSelf()) << "the pick closes the screen";
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF. Where char is signed, bytes of
  // non-ASCII text are negative, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Under its title each card says what the skill does, never the title a second time.
TEST(SkillSelection, EachCardsDescriptionSaysWhatTheSkillDoesRatherThanRepeatItsTitle) {
  GameShowingScreen game("skill-selection");
  auto* screen = game.StepUntilShown<SkillSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_TRUE(WaitForStop(game, *screen));
  for (int i = 0; i < 3; ++i) {
    const auto& cell = screen->Scroller(i).Cell();
    ASSERT_NE(cell.ActiveSkillConfig(), nullptr) << i;
    // Compared in lower case, so a title repeated in other capitals still fails.
    EXPECT_NE(Lower(cell.ShortDescriptionText()), Lower(cell.TitleText())) << i;
  }
  // Every skill of the catalogue, as the hero would first be offered it, on the screen's own card.
  auto& cell = screen->Scroller(0).Cell();
  for (const auto& skill : ConfigFinder::Skills()->AllSkillConfigs()) {
    // A skill the hero already holds is left out, since its card would not be a first offer.
    if (!skill || HeroSkills()->PlayerAlreadyHasSkill(*skill)) continue;
    // One card is filled again for each skill, so a text left over from the previous skill would
    // show up in these checks.
    cell.Init(skill, false, nullptr);
    EXPECT_NE(Lower(cell.ShortDescriptionText()), Lower(skill->ResourceTitle)) << skill->UniqueID;
    // One-time consumables may have an empty description; they still may not repeat their title.
    if (!AllSkillsConfig::ItemConfigIsOneTimeConsumable(skill.get())) {
      EXPECT_FALSE(cell.ShortDescriptionText().empty()) << skill->UniqueID << " says nothing of what it does";
    }
  }
}

TEST(SkillSelection, TheReelsAreDealtFromTheCatalogueDoubledToThirty) {
  GameShowingScreen game("skill-selection");
  auto* screen = game.StepUntilShown<SkillSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const int catalogue = static_cast<int>(ConfigFinder::Skills()->AllSkillConfigs().size());
  // Whole catalogues are added until there are at least 30 entries. With 16 skills the pool is 32:
  // 10 cells for each reel, and the 2 left over make the first reel 12. A catalogue of 40 is used
  // once, as 13 cells a reel and 14 on the first.
  int expected = catalogue;
  while (expected < 30) expected += catalogue;
  EXPECT_EQ(screen->DealtPoolSize(), expected);
  const int each = expected / 3;
  EXPECT_EQ(screen->Scroller(1).GetNumberOfCells(), each);
  EXPECT_EQ(screen->Scroller(2).GetNumberOfCells(), each);
  EXPECT_EQ(screen->Scroller(0).GetNumberOfCells(), each + expected % 3) << "what is left goes to the first reel";
}

TEST(SkillSelection, TheHeldRowShowsEverySkillThenBlanksUpToTheLimit) {
  GameShowingScreen game("hud");
  // The game is opened on the HUD, so the hero may not exist yet; adding skills has to wait for
  // it.
  ASSERT_TRUE(game.harness.StepUntil([] { return HeroSkills() != nullptr; }, 3000));
  auto* catalogue = ConfigFinder::Skills();
  HeroSkills()->AddOrConsumeSkill(catalogue->GetSkillConfigFromID("projectile-fire"));
  HeroSkills()->AddOrConsumeSkill(catalogue->GetSkillConfigFromID("aiming-guide"));
  auto* screen = SkillSelectionViewModel::PushToTop();
  ASSERT_NE(screen, nullptr);
  // Shown with an empty offer and no callbacks, because only the row of held skills is looked at.
  screen->Show({}, nullptr, nullptr);
  const auto& slots = screen->SkillContentContainer().SkillInfoContainers();
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_EQ(slots[0]->CurrentAssignedItem()->UniqueID, "projectile-fire");
  EXPECT_EQ(slots[0]->MaxSkillLevel(), 3);
  EXPECT_EQ(slots[1]->CurrentAssignedItem()->UniqueID, "aiming-guide");
  // Two skills were added, so slots 2 to 5 of the six must be blank.
  for (std::size_t i = 2; i < slots.size(); ++i) EXPECT_TRUE(slots[i]->Blank()) << i;
}

TEST(SkillSelection, AChestsOfferIsItsOwnSkillsAndItsOwnPick) {
  GameShowingScreen game("skill-selection");
  auto* screen = game.StepUntilShown<SkillSelectionViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  ASSERT_TRUE(WaitForStop(game, *screen));
  // Taking the game's offer first leaves the same screen with an earlier offer and callback behind
  // it, which the chest's Show has to replace.
  game.Tap(screen->Scroller(0).Cell().Button());  // the game's offer, taken
  game.harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 120);

  auto* catalogue = ConfigFinder::Skills();
  const std::vector<std::shared_ptr<SkillConfig>> chest = {catalogue->GetSkillConfigFromID("projectile-ink"),
                                                           catalogue->GetSkillConfigFromID("sidekick-owl"),
                                                           catalogue->GetSkillConfigFromID("arrow-volley")};
  std::shared_ptr<SkillConfig> picked;
  int gamePicks = 0;
  // Read after the game's own pick, so a rise from here on could come only from the chest's pick.
  const int levelBefore = HeroSkills()->CurrentSkillProgresslevelInQuest();
  screen = SkillSelectionViewModel::PushToTop();
  screen->Show(
      chest, [&](std::shared_ptr<SkillConfig> skill) { picked = skill; },
      [&](std::shared_ptr<SkillConfig>) { ++gamePicks; });
  ASSERT_TRUE(WaitForStop(game, *screen));
  // Compares shared pointers in order: the reels must stop on the chest's own three objects, not
  // on equal copies.
  EXPECT_EQ(screen->FinalWeightedSkillBundlesToOffer(), chest);
  game.Tap(screen->Scroller(2).Cell().Button());
  EXPECT_EQ(picked, chest[2]);
  // Show took two callbacks; a pick from a chest's offer must reach the first and leave the second
  // alone.
  EXPECT_EQ(gamePicks, 0);
  EXPECT_EQ(HeroSkills()->CurrentSkillProgresslevelInQuest(), levelBefore) << "the last offer's callback never ran";
}

}  // namespace
}  // namespace quenzo_test
