// The level's placed props go back to where they were placed whenever the game resets.
#include <gtest/gtest.h>

#include "EncounterScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "shell/GameController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class PropResetInPlay : public EncounterScene {
 protected:
  SpawnablePrefab* OpenCannon() {
    return OpenWith<SpawnablePrefab>(Stand("SpawnablePrefabs", {{"ID", "cannon"}}), false);
  }
};

TEST_F(PropResetInPlay, AKnockedPropIsBackWherePlacedAfterTheGamesResetAndAnUntouchedOneStays) {
  SpawnablePrefab* cannon = OpenCannon();
  ASSERT_NE(cannon, nullptr) << harness.log().Dump();
  ASSERT_NE(cannon->GetComponent<Resetter>(), nullptr) << "the level placed it without its resetter";
  engine::Transform& t = cannon->transform();
  const engine::Vector3 placed = t.position();
  const engine::Quaternion turned = t.rotation();
  // A reset with nothing moved leaves it standing.
  Controller().ResetGame();
  EXPECT_NEAR(engine::Distance(t.position(), placed), 0, 1e-4f);
  t.SetPosition(placed + engine::Vector3{2, 1, -3});
  t.SetEulerAngles({0, 70, 15});
  harness.Step();
  Controller().ResetGame();
  EXPECT_NEAR(engine::Distance(t.position(), placed), 0, 1e-4f);
  EXPECT_LT(engine::Quaternion::Angle(t.rotation(), turned), 0.01f);
  // Switched off it no longer listens.
  cannon->GetComponent<Resetter>()->SetEnabled(false);
  t.SetPosition(placed + engine::Vector3{1, 0, 0});
  Controller().ResetGame();
  EXPECT_NEAR(engine::Distance(t.position(), placed + engine::Vector3{1, 0, 0}), 0, 1e-4f);
}

}  // namespace
}  // namespace ShellTest
