// The ability-granted screen over the booted game: its claim hands the character two of
// the ability, and a second showing starts clean.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameShowingScreen.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "screens/Screens.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/cards/AbilityAssignCardPack.h"
#include "screens/hud/BattleBar.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// Goes the whole way from a tap on the screen to the character's count. The claim button appears
// only after its delay, so nothing can be tapped until that time has been stepped.
TEST(AbilityGrantedScreen, TheClaimGrantsTwoOfTheAbilityAndTheScreenGoes) {
  GameShowingScreen game("ability-granted");
  AbilityAssignViewModel* screen = game.StepUntilShown<AbilityAssignViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  EXPECT_EQ(screen->AbilityName(), "Bomb");
  EXPECT_FALSE(screen->ClaimButtonShowing()) << "the claim waits for the clip";
  game.harness.StepSeconds(AbilityAssignViewModel::cClaimButtonDelay + 0.3f);
  ASSERT_TRUE(screen->ClaimButtonShowing());

  Character* hero = Service<PlayerController>::Get()->Character();
  auto* abilities = hero->GetPart<CharacterAbilities>();
  ASSERT_NE(abilities, nullptr);
  // Read before the claim because the booted character may already own some, so the test checks
  // the difference of two and not a total.
  const int before = abilities->OwnedCountsById()["ability-bomb"];
  auto& input = game.harness.world().Get<engine::InputSystem>();
  // A tap at the button's centre goes through the input system, so it also shows that the button
  // can be hit there. The card pack test below calls the handler directly.
  input.Tap(screen->ClaimButton().GetComponent<engine::RectTransform>()->screenRect().center());
  game.harness.Step(3);
  // The screen stops taking input within a few frames of the tap, well before it goes, which
  // closes the time in which a second claim could be made.
  EXPECT_FALSE(screen->Interactable()) << "a second tap claims nothing more";
  game.harness.StepSeconds(2.0f);
  EXPECT_EQ(abilities->OwnedCountsById()["ability-bomb"], before + 2);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

// Searches the battle bar for the button holding this ability. Slots may be empty or have no
// ability assigned, so both are checked first. Returns null when the bar is not there or no button
// matches.
AbilityButton* ButtonFor(const std::string& id) {
  auto* bar = FindScreen<BattleBarViewModel>();
  if (!bar) return nullptr;
  for (const auto& button : bar->GetBattleBar().AbilityButtons())
    if (button && button->AssignedAbilityConfig() && button->AssignedAbilityConfig()->UniqueID == id)
      return button.Get();
  return nullptr;
}

TEST(AbilityCardPack, TheClaimsCardsFlyOntoTheirButtonWhichCountsEachAndThePackGoes) {
  GameShowingScreen game("ability-granted");
  AbilityAssignViewModel* screen = game.StepUntilShown<AbilityAssignViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  game.harness.StepSeconds(AbilityAssignViewModel::cClaimButtonDelay + 0.3f);
  AbilityButton* button = ButtonFor("ability-bomb");
  ASSERT_NE(button, nullptr);
  // Kept as the shown text, since the test is about what the player sees change on the button.
  const std::string before = button->OwnedCountText();
  screen->OnPressedClaimButton();
  // The pack is created some frames after the claim, so the test steps until it is found, and
  // gives up after 120 steps instead of hanging.
  ASSERT_TRUE(game.harness.StepUntil([] { return engine::GameObject::Find("AbilityAssignCardPack") != nullptr; }, 120));
  auto* pack = engine::GameObject::Find("AbilityAssignCardPack")->GetComponent<AbilityAssignCardPack>();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->CountText(), "x2");
  ASSERT_TRUE(game.harness.StepUntil([] { return engine::GameObject::Find("AbilityAssignCardPack") == nullptr; }, 600))
      << "the pack completes and goes";
  // Compares for a difference only; the granted amount itself is checked by the screen test above.
  EXPECT_NE(button->OwnedCountText(), before) << "the landed cards counted up on the button";
}

// One card has a button on the bar and the other has none. The pack must count both as arrived,
// otherwise its completion callback would never come.
TEST(AbilityCardPack, ACardWithNoButtonToFlyToCountsAsArrivedAndThePackCompletes) {
  GameShowingScreen game("ability-granted");
  ASSERT_NE(game.StepUntilShown<AbilityAssignViewModel>(), nullptr) << game.harness.log().Dump();
  auto stray = std::make_shared<AbilityConfig>();
  stray->UniqueID = "ability-nowhere";
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID("ability-bomb");
  int completed = 0;
  // The callback counts instead of setting a flag, so a pack that completes twice within a step
  // would miss the exact match with 1.
  AbilityAssignCardPack::Create({{stray, true}, {bomb, false}}, nullptr, false, 0, [&] { ++completed; });
  ASSERT_TRUE(game.harness.StepUntil([&] { return completed == 1; }, 600)) << "the pack waits for no card for ever";
  // Gives the pack's object a couple of frames to be removed after it has reported completion.
  game.harness.Step(2);
  EXPECT_EQ(engine::GameObject::Find("AbilityAssignCardPack"), nullptr);
}

}  // namespace
}  // namespace quenzo_test
