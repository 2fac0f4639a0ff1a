// The wheel, the devil and the angel in the game's main scene with the battle's screens over
// it: the hero walks in, the screen opens, its buttons are pressed as a finger would, and
// every way out ends the encounter and hands the hero back.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "EncounterScene.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/Wallet.h"
#include "config/AbilityConfig.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "progression/encounters/AbilityAngelEncounter.h"
#include "progression/encounters/DevilTraderOfferEncounter.h"
#include "progression/encounters/WheelOfFortuneTraderEncounter.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/encounters/WheelOfFortuneViewModel.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class EncounterScreensInPlay : public EncounterScene {
 protected:
  static Wallet& Purse() { return *Service<Wallet>::Get(); }
  // Presses the button once the game takes it; false when it never does.
  bool PressWhenLive(const std::string& name) {
    return harness.StepUntil([&] { return Press(name); }, 600);
  }
  // The hero is the player's again.
  bool WalkedOn() {
    return harness.StepUntil([&] { return !Hero().HasMovementOverride(); }, 600);
  }
  // The award laid over a prize is claimed as the player would.
  bool ClaimAward() { return PressWhenLive("AwardItemClaimButton"); }
  // Walks the hero up to a devil offering 4 gems until its buttons take presses.
  DevilTraderOfferEncounter* AtTheDevil() {
    auto* devil = OpenWith<DevilTraderOfferEncounter>(Devil(), true);
    EXPECT_NE(devil, nullptr) << harness.log().Dump();
    EXPECT_TRUE(WalkIn()) << harness.log().Dump();
    auto* screen = Shown<DevilTradeOfferViewModel>();
    EXPECT_NE(screen, nullptr) << harness.log().Dump();
    if (!devil || !screen) return nullptr;
    EXPECT_EQ(screen->QuantityShown(), "x4");
    EXPECT_TRUE(harness.StepUntil([&] { return screen->ButtonsInteractable(); }, 600));
    return devil;
  }
  static nlohmann::json Devil() {
    return Stand("TradeOfferData",
                 {{"TradeComplete", false}, {"Reward", {{"ResourceConfig", "gem"}, {"Quantity", 4}}}});
  }
};

TEST_F(EncounterScreensInPlay, TheWheelsFreeSpinPaysItsPrizeAndContinueHandsTheHeroBack) {
  auto* wheel = OpenWith<WheelOfFortuneTraderEncounter>(
      Stand("WheelOfFortuneTraderData", {{"MadeFreeSpin", false}, {"RVSpinsCount", 0}}), true);
  ASSERT_NE(wheel, nullptr) << harness.log().Dump();
  ASSERT_TRUE(WalkIn()) << harness.log().Dump();
  auto* screen = Shown<WheelOfFortuneViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->CurrentState(), WheelOfFortuneViewModel::State::Free);
  ASSERT_TRUE(PressWhenLive("FreeSpinButton")) << harness.log().Dump();
  EXPECT_TRUE(wheel->MadeFreeSpin());
  ASSERT_TRUE(
      harness.StepUntil([&] { return harness.log().Contains("[WheelOfFortuneTrader] Landed on segment"); }, 60 * 20))
      << harness.log().Dump();
  // A prize that names a resource comes with its award to claim; "nothing" has none.
  if (!harness.log().Contains(": nothing x")) {
    ASSERT_TRUE(ClaimAward()) << harness.log().Dump();
  }
  // The screen comes back; this build has no videos for the bonus spins: CONTINUE is the way on.
  ASSERT_TRUE(harness.StepUntil([&] { return !wheel->Busy() && screen->gameObject().activeSelf(); }, 60 * 10))
      << harness.log().Dump();
  EXPECT_EQ(screen->CurrentState(), WheelOfFortuneViewModel::State::NoMoreSpins);
  EXPECT_TRUE(Hero().HasMovementOverride());
  ASSERT_TRUE(PressWhenLive("WheelExitButton")) << harness.log().Dump();
  EXPECT_TRUE(WalkedOn()) << harness.log().Dump();
}

TEST_F(EncounterScreensInPlay, AcceptingTheDevilsOfferPaysThePrizeTakesTheShareAndHandsTheHeroBack) {
  auto* devil = AtTheDevil();
  ASSERT_NE(devil, nullptr);
  const int gems = Purse().HardCurrency();
  ASSERT_TRUE(Press("DevilAcceptButton"));
  ASSERT_TRUE(ClaimAward()) << harness.log().Dump();
  EXPECT_TRUE(WalkedOn()) << harness.log().Dump();
  EXPECT_EQ(Purse().HardCurrency(), gems + 4);
  EXPECT_LT(Hero().PlayerHealth(), Hero().MaxHealth());
  EXPECT_GE(Hero().PlayerHealth(), 1.0f);
  EXPECT_TRUE(devil->TradeComplete());
}

TEST_F(EncounterScreensInPlay, DecliningTheDevilsOfferTakesNothingAndHandsTheHeroBack) {
  auto* devil = AtTheDevil();
  ASSERT_NE(devil, nullptr);
  const int gems = Purse().HardCurrency();
  ASSERT_TRUE(Press("DevilDeclineButton"));
  EXPECT_TRUE(WalkedOn()) << harness.log().Dump();
  EXPECT_EQ(Purse().HardCurrency(), gems);
  EXPECT_FLOAT_EQ(Hero().PlayerHealth(), Hero().MaxHealth());
  // Declined is done with: the devil does not stop the hero again.
  EXPECT_TRUE(devil->TradeComplete());
}

// A hero at the first level that names an ability is owed it: the angel's screen hands it over.
TEST_F(EncounterScreensInPlay, TheAngelGivesTheAbilityTheLevelHasEarnedAndFliesOff) {
  auto* angel = OpenWith<AbilityAngelEncounter>(Stand("AbilityAngelData", {{"AbilityGranted", false}}), true);
  ASSERT_NE(angel, nullptr) << harness.log().Dump();
  const PlayerConfig* player = ConfigFinder::Player();
  ASSERT_NE(player, nullptr);
  std::shared_ptr<AbilityConfig> owed;
  for (int level = 1; !owed && level <= player->GetMaxLevelForCharacter(); ++level) {
    Hero().CharacterProperties()->SetCharacterToLevel(level);
    owed = AbilityAngelEncounter::AbilityToGrant(Hero());
  }
  ASSERT_NE(owed, nullptr) << "no character level names an ability";
  auto* abilities = Hero().GetPart<CharacterAbilities>();
  ASSERT_NE(abilities, nullptr);
  ASSERT_EQ(abilities->GetCountOfAbilityOwned(owed.get()), 0);
  ASSERT_TRUE(WalkIn()) << harness.log().Dump();
  auto* screen = Shown<AbilityAssignViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil([&] { return screen->Interactable() && screen->ClaimButtonShowing(); }, 600));
  ASSERT_TRUE(PressWhenLive("ClaimButton")) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil([&] { return !Hero().HasMovementOverride(); }, 600)) << harness.log().Dump();
  EXPECT_GT(abilities->GetCountOfAbilityOwned(owed.get()), 0);
  EXPECT_TRUE(angel->AbilityGranted());
  // Its gift given, the angel flies off and is gone.
  EXPECT_TRUE(
      harness.StepUntil([] { return engine::GameObject::FindObjectOfType<AbilityAngelEncounter>() == nullptr; }, 300));
}

}  // namespace
}  // namespace ShellTest
