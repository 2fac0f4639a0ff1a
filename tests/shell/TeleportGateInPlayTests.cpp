// A teleport gate on the hero's way in the game's own scene, built from the section's record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EncounterScene.h"
#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "progression/TeleportGateTrigger.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class TeleportGateInPlay : public EncounterScene {};

// Neither the level's entrance nor its exit: the gate walks the hero in and hands it back.
TEST_F(TeleportGateInPlay, AGateThatLeadsNowhereHandsTheHeroBackAfterTheWalkIn) {
  auto* gate = OpenWith<TeleportGateTrigger>(Stand("TeleportGateData", {{"ID", "teleport-gate"},
                                                                        {"IsLevelEntranceGate", false},
                                                                        {"IsLevelExitGate", false},
                                                                        {"TeleportType", "Level"},
                                                                        {"HideByDefault", false}}),
                                             false);
  ASSERT_NE(gate, nullptr) << harness.log().Dump();
  ASSERT_FALSE(gate->IsLevelEntrance() || gate->IsLevelExit());
  ASSERT_TRUE(WalkIn()) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil([&] { return !Hero().HasMovementOverride(); }, 600)) << harness.log().Dump();
  EXPECT_TRUE(RunToTheLine()) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
