// The road's encounters in the game's own scene: built from the section's record by the
// game's templates, walked into by the hero the player steers.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "EncounterScene.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/AbilityConfig.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "loadout/CharacterAbilities.h"
#include "progression/encounters/AbilityAngelEncounter.h"
#include "progression/encounters/CheckpointFireplaceEncounter.h"
#include "progression/encounters/DevilTradeOfferConfig.h"
#include "progression/encounters/Encounter.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

nlohmann::json Fireplace(bool lit) {
  return EncounterScene::Stand("CheckpointFireplaceData", {{"CheckpointActive", lit}, {"CheckpointNumber", 1}});
}

class EncountersInPlay : public EncounterScene {};

TEST_F(EncountersInPlay, AnUnlitFireplaceWalksTheHeroUpHealsItAndCommitsOnlyAfterTheFade) {
  CheckpointFireplaceEncounter* fire = OpenWith<CheckpointFireplaceEncounter>(Fireplace(false), false);
  ASSERT_NE(fire, nullptr) << harness.log().Dump();
  Hero().SetHealthPercentage(0.5f);
  ASSERT_FALSE(fire->CheckpointActive());

  // Running on, the hero meets the fire's volume and is walked up to it.
  ASSERT_TRUE(WalkIn()) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil([&] { return fire->LightingInProgress(); }, 600)) << harness.log().Dump();
  EXPECT_FLOAT_EQ(Hero().PlayerHealth(), Hero().MaxHealth());
  // Lit and healed, but nothing is marked before the screen has gone black.
  EXPECT_FALSE(fire->CheckpointActive());
  EXPECT_TRUE(Hero().HasMovementOverride());
  ASSERT_TRUE(harness.StepUntil([&] { return fire->CheckpointActive(); }, 60 * 6)) << harness.log().Dump();
  EXPECT_FALSE(Hero().HasMovementOverride());
  EXPECT_TRUE(harness.log().Contains("[CheckpointFireplace] Checkpoint 1 reached"));
  const auto* record = fire->GetComponent<CheckpointFireplace>();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->GetData().CheckpointActive);
  // The hero goes on to the battle.
  EXPECT_TRUE(RunToTheLine()) << harness.log().Dump();
}

TEST_F(EncountersInPlay, ALitFireplaceLetsTheHeroRunPast) {
  CheckpointFireplaceEncounter* fire = OpenWith<CheckpointFireplaceEncounter>(Fireplace(true), false);
  ASSERT_NE(fire, nullptr) << harness.log().Dump();
  Hero().SetHealthPercentage(0.5f);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_FALSE(fire->LightingInProgress());
  EXPECT_LT(Hero().PlayerHealth(), Hero().MaxHealth());
  EXPECT_TRUE(fire->_activationAreaTransform && !fire->_activationAreaTransform->gameObject().activeSelf());
}

// Every way out of an encounter hands the hero back: it reaches the battle's line after.
class EncounterWaysOut : public EncounterScene {
 protected:
  // `beforeWalk` runs once the hero stands in the scene.
  void MeetAndGoOn(const nlohmann::json& objects, bool emptyDevilPool, const char* line,
                   const std::function<void()>& beforeWalk = {}) {
    beforeScene = [emptyDevilPool] {
      if (emptyDevilPool) ConfigFinder::Instance()->DevilTradeOfferConfig()->DevilTradeOfferItems.clear();
    };
    ASSERT_NE(OpenWith<Encounter>(objects, false), nullptr) << harness.log().Dump();
    if (beforeWalk) beforeWalk();
    ASSERT_TRUE(WalkIn()) << harness.log().Dump();
    ASSERT_TRUE(harness.StepUntil([&] { return harness.log().Contains(line); }, 600)) << harness.log().Dump();
    ASSERT_TRUE(harness.StepUntil([&] { return !Hero().HasMovementOverride(); }, 600)) << harness.log().Dump();
    EXPECT_FLOAT_EQ(Hero().PlayerHealth(), Hero().MaxHealth());
    EXPECT_TRUE(RunToTheLine()) << harness.log().Dump();
  }
};

TEST_F(EncounterWaysOut, ADevilWithoutItsScreenIsDeclined) {
  MeetAndGoOn(Stand("TradeOfferData", {{"TradeComplete", false}}), false,
              "[DevilTraderOffer] No offer screen to show; the offer is declined");
}

TEST_F(EncounterWaysOut, ADevilWithNothingToOfferLetsTheHeroGoOn) {
  MeetAndGoOn(Stand("TradeOfferData", {{"TradeComplete", false}}), true,
              "[FIX] No resource item to offer player, this should not happen");
}

// A hero that owns every ability its levels name is due nothing: the angel vanishes after
// the walk.
TEST_F(EncounterWaysOut, AnAngelWithNothingDueVanishes) {
  MeetAndGoOn(Stand("AbilityAngelData", {{"AbilityGranted", false}}), false,
              "Character does not have any abilities to earn at character level, this should not happen", [this] {
                const PlayerConfig* player = ConfigFinder::Player();
                auto* abilities = Hero().GetPart<CharacterAbilities>();
                ASSERT_TRUE(player && abilities);
                for (int level = 1; level <= Hero().CharacterProperties()->CharacterLevel(); ++level)
                  if (auto ability = player->GetNewAbilityGrantedAtCharacterLevel(level))
                    abilities->AddOrConsumeAbilityToCharacter(ability.get(), false);
                ASSERT_EQ(AbilityAngelEncounter::AbilityToGrant(Hero()), nullptr);
              });
  EXPECT_EQ(engine::GameObject::FindObjectOfType<AbilityAngelEncounter>(), nullptr);
}

}  // namespace
}  // namespace ShellTest
