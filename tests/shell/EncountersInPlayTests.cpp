// The road's encounters in the game's own scene: built from the section's record by the
// game's templates, walked into by the hero the player steers.
#include <gtest/gtest.h>

#include <cstdio>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/sections/LevelSection.h"
#include "progression/encounters/CheckpointFireplaceEncounter.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

nlohmann::json Fireplace(bool lit) {
  return {{"CheckpointFireplaceData",
           {{{"Position", {{"x", 4.0}, {"y", 0.0}, {"z", 1.0}}},
             {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
             {"CheckpointActive", lit},
             {"CheckpointNumber", 1}}}}};
}

class EncountersInPlay : public MainSceneFixture {
 protected:
  // The scene's fireplace, once the section has been built.
  CheckpointFireplaceEncounter* Fire() {
    harness.StepUntil([] { return engine::GameObject::FindObjectOfType<CheckpointFireplaceEncounter>(true); }, 300);
    return engine::GameObject::FindObjectOfType<CheckpointFireplaceEncounter>(true);
  }
  // A finger pushed up the screen and held, as the player runs the hero on.
  static void HoldForward(bool down) {
    auto& input = engine::World::Current().Get<engine::InputSystem>();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto finger = [](engine::Vector2 at, bool d) {
      engine::InputState s;
      s.mousePosition = at;
      s.mouseButtons[0] = d;
      return s;
    };
    if (down) {
      input.Push(finger({w * 0.5f, h * 0.2f}, true));
      input.Push(finger({w * 0.5f, h * 0.35f}, true));
    }
    input.SetLive(finger({w * 0.5f, h * 0.5f}, down));
  }
};

TEST_F(EncountersInPlay, AnUnlitFireplaceWalksTheHeroUpHealsItAndCommitsOnlyAfterTheFade) {
  objectsData = Fireplace(false);
  Open({{"brick-standard", 0, 12, 5000}}, 3);
  CheckpointFireplaceEncounter* fire = Fire();
  ASSERT_NE(fire, nullptr) << harness.log().Dump();
  Hero().SetHealthPercentage(0.5f);
  ASSERT_FALSE(fire->CheckpointActive());

  // Running on, the hero meets the fire's volume and is walked up to it.
  HoldForward(true);
  ASSERT_TRUE(harness.StepUntil([&] { return Hero().HasMovementOverride(); }, 600)) << harness.log().Dump();
  HoldForward(false);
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
  objectsData = Fireplace(true);
  Open({{"brick-standard", 0, 12, 5000}}, 3);
  CheckpointFireplaceEncounter* fire = Fire();
  ASSERT_NE(fire, nullptr) << harness.log().Dump();
  Hero().SetHealthPercentage(0.5f);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_FALSE(fire->LightingInProgress());
  EXPECT_LT(Hero().PlayerHealth(), Hero().MaxHealth());
  EXPECT_TRUE(fire->_activationAreaTransform && !fire->_activationAreaTransform->gameObject().activeSelf());
}

}  // namespace
}  // namespace ShellTest
