// The ability-granted screen over the booted game: its claim hands the character two of
// the ability, and a second showing starts clean.
#include <gtest/gtest.h>

#include "GameShowingScreen.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "screens/abilities/AbilityAssignViewModel.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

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
  const int before = abilities->OwnedCountsById()["ability-bomb"];
  auto& input = game.harness.world().Get<engine::InputSystem>();
  input.Tap(screen->ClaimButton().GetComponent<engine::RectTransform>()->screenRect().center());
  game.harness.Step(3);
  EXPECT_FALSE(screen->Interactable()) << "a second tap claims nothing more";
  game.harness.StepSeconds(2.0f);
  EXPECT_EQ(abilities->OwnedCountsById()["ability-bomb"], before + 2);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
