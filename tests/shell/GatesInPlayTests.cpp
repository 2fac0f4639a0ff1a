// Gates in the game's own battle: built from the section's record by the game's gate
// template, met by the hero's volley fired through the touch input.
#include <gtest/gtest.h>

#include <set>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/MultiplicationGate.h"
#include "combat/Projectile.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "level/sections/LevelSection.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// The gate goes into the section's data before the scene opens, so the battle builds it by its own
// path and the tests only look it up afterwards.
class GatesInPlay : public MainSceneFixture {
 protected:
  // A null kind leaves the ball kind's key out of the record altogether, while any other pointer
  // is written as given. The record must be finished before Open is called.
  void OpenWithGate(int amount, int balls, const char* kind = nullptr) {
    objectsData = {{"MultiplicationGateData",
                    {{{"Position", {{"x", 4.0}, {"y", -0.5}, {"z", 5.5}}},
                      {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 1.0}}},
                      {"MultiplicationAmount", amount},
                      {"Color", {{"r", 0.2}, {"g", 0.6}, {"b", 1.0}, {"a", 1.0}}},
                      {"Size", {{"x", 9.0}, {"y", 1.5}}},
                      {"LaunchAngleMaxWidth", 90.0},
                      {"ForceOncePhysicsAdded", 30.0},
                      {"SizeMultiplierOnceCloned", 1.0},
                      {"SetTextToMultiplicationAmount", true}}}}};
    if (kind) objectsData["MultiplicationGateData"][0]["ProjectileToSpawnUniqueID"] = kind;
    Open({{"brick-standard", 0, 12, 5000}}, balls);
  }
  // Gives null when the section holds no gate, so callers assert before using it; with several
  // gates it gives the first one found.
  MultiplicationGate* Gate() const {
    auto gates = Section().gameObject().GetComponentsInChildren<MultiplicationGate>();
    return gates.empty() ? nullptr : gates.front();
  }
};

// Each of the three balls leaves the gate as three, itself and two clones, so the volley makes 3 *
// (3 - 1) = 6 clones.
TEST_F(GatesInPlay, TheVolleyFansOutOfATimesThreeGateAndEveryCloneHasLeftWhenTheVolleyIsBack) {
  OpenWithGate(3, 3);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  MultiplicationGate* gate = Gate();
  ASSERT_NE(gate, nullptr) << harness.log().Dump();
  ASSERT_NE(gate->_text.Get(), nullptr);
  EXPECT_EQ(gate->_text->text, "x3");
  EXPECT_EQ(gate->gameObject().layer(), engine::LayerMask::NameToLayer("ProjectilesOnly"));

  Aim(0);
  Release();
  auto& projectiles = *Hero().CharacterProjectiles();
  // Collected over the whole volley because the in-play list shrinks as clones leave. Being a set,
  // it counts a clone seen on many frames once.
  std::set<engine::GameObject*> clones;
  size_t most = 0;
  bool home = false;
  // At most 2400 frames, so a ball that never returns fails the assertion below instead of hanging
  // the test.
  for (int frame = 0; frame < 60 * 40 && !home; ++frame) {
    harness.Step();
    for (const auto& ref : projectiles.SpawnedProjectilesInPlay())
      if (auto* clone = ref.Get()) clones.insert(&clone->gameObject());
    most = std::max(most, projectiles.SpawnedProjectilesInPlay().size());
    // The balls may still be in the backpack just after the release, so the first 31 frames never
    // count as the volley being home.
    home = frame > 30 && std::all_of(projectiles.EquipedProjectiles().begin(), projectiles.EquipedProjectiles().end(),
                                     [](const auto& b) { return b && b->InBackPack(); });
  }
  ASSERT_TRUE(home) << harness.log().Dump();
  // Three balls passed, not nine: the clones are not counted as passing the gate that made them.
  EXPECT_EQ(gate->ProjectilesPassed().size(), 3u);
  // Named once, at its first ball, so a played log shows the gates its volleys met.
  const std::string line = "[MultiplicationGate] 'x3' gate multiplies its first ball into 3 of 'projectile-standard'";
  EXPECT_TRUE(harness.log().Contains(line)) << harness.log().Dump();
  const std::string dump = harness.log().Dump();
  size_t named = 0;
  // Contains proves only that the line is there at least once, so the dump is searched again from
  // just past each match to count them all.
  for (size_t at = dump.find("gate multiplies its first ball"); at != std::string::npos;
       at = dump.find("gate multiplies its first ball", at + 1))
    ++named;
  EXPECT_EQ(named, 1u) << dump;
  EXPECT_EQ(clones.size(), 6u);
  // At least two clones must have been in play on the same frame.
  EXPECT_GE(most, 2u);
  EXPECT_TRUE(projectiles.SpawnedProjectilesInPlay().empty());
  // Leaving the in-play list is not enough: each clone must also be back in the pool, no longer
  // marked as spawned.
  for (auto* go : clones) EXPECT_FALSE(engine::ObjectPool::Instance().IsSpawned(go));
}

TEST_F(GatesInPlay, AGateNamingABallKindTakesThatKindForItsClones) {
  OpenWithGate(3, 1, "projectile-fire");
  // No ball is fired here; the kind has to be resolved by the time the gate is built, not at its
  // first hit.
  harness.Step(5);
  MultiplicationGate* gate = Gate();
  ASSERT_NE(gate, nullptr) << harness.log().Dump();
  ASSERT_NE(gate->_projectileConfigToSpawn, nullptr) << harness.log().Dump();
  EXPECT_EQ(gate->_projectileConfigToSpawn->SkillConfig()->UniqueID, "projectile-fire");
}

TEST_F(GatesInPlay, AGateNamingNoBallKindLooksNothingUp) {
  OpenWithGate(3, 1, "");
  harness.Step(5);
  MultiplicationGate* gate = Gate();
  ASSERT_NE(gate, nullptr) << harness.log().Dump();
  EXPECT_EQ(gate->_projectileConfigToSpawn, nullptr);
  // A null configuration alone could also come from a lookup that failed, so the log must hold no
  // error either.
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
