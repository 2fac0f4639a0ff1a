// The small objects of the road as the game builds and runs them: the quests' generated
// levels carry cannons, water, sweeping barriers, barrier doors and gems in the path parts
// they pick, and each works there; the hero takes a gem by running through it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/generation/LevelLoader.h"
#include "level/objects/BarrierDoor.h"
#include "level/objects/Cannon.h"
#include "level/objects/Collectable.h"
#include "level/objects/PhysicsVolume.h"
#include "level/objects/placed/MovingBarrier.h"
#include "level/sections/LevelSection.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/boot/StandaloneLevel.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Every component of one kind in the level's sections.
template <class T>
std::vector<T*> InLevel(Level& level) {
  std::vector<T*> out;
  for (const auto& ref : level.LevelSections())
    if (LevelSection* section = ref.Get())
      for (T* found : section->gameObject().GetComponentsInChildren<T>()) out.push_back(found);
  return out;
}

class PathObjectsInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    SetMainSceneOptions(MainSceneOptions{});
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness.StepUntil(BootLoaded, 3000)) << harness.log().Dump();
  }
  // The quest's level as the game generates it from the seed.
  Level* Build(int quest, int levelInQuest, int seed) {
    const auto& quests = ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs;
    if (quest < 1 || quest > static_cast<int>(quests.size())) return nullptr;
    LevelLoader* loader = BuildQuestLevelAlone(quests[static_cast<size_t>(quest - 1)], levelInQuest, seed);
    return loader ? loader->GetLevel() : nullptr;
  }
  bool Logged(const std::string& start) {
    const std::string dump = harness.log().Dump();
    return dump.find(start) != std::string::npos;
  }

  engine::Harness harness;
};

struct GeneratedLevel {
  int quest, level, seed;
};

// The first quest's first level as `--autoplay --seed 5` plays it, and a second-quest level
// holding every path family (its seed picked by content, not by the bot).
class PathObjectsOfAQuest : public PathObjectsInPlay, public ::testing::WithParamInterface<GeneratedLevel> {};

TEST_P(PathObjectsOfAQuest, EachFamilyOfThePathPartsWorksInTheGeneratedLevel) {
  const GeneratedLevel g = GetParam();
  Level* level = Build(g.quest, g.level, g.seed);
  ASSERT_NE(level, nullptr) << harness.log().Dump();
  const auto cannons = InLevel<Cannon>(*level);
  const auto barriers = InLevel<MovingBarrier>(*level);
  const auto doors = InLevel<BarrierDoor>(*level);
  const auto gems = InLevel<CollectableGem>(*level);
  std::vector<PhysicsVolume*> waters;
  for (PhysicsVolume* v : InLevel<PhysicsVolume>(*level))
    if (v->IsWater()) waters.push_back(v);
  ASSERT_FALSE(cannons.empty());
  ASSERT_FALSE(barriers.empty());
  ASSERT_FALSE(doors.empty());
  ASSERT_FALSE(gems.empty());
  ASSERT_FALSE(waters.empty());
  for (CollectableGem* gem : gems) EXPECT_FALSE(gem->Collected()) << "no hero ran through it yet";

  // Each barrier sweeps about its own start, whatever section it stands in.
  std::vector<float> lowest(barriers.size(), 1e9f), highest(barriers.size(), -1e9f);
  bool doorOpened = false;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    harness.Step();
    for (size_t i = 0; i < barriers.size(); ++i) {
      const float x = barriers[i]->_barrier->transform().position().x;
      lowest[i] = std::min(lowest[i], x);
      highest[i] = std::max(highest[i], x);
    }
    for (BarrierDoor* door : doors) doorOpened = doorOpened || !door->ColliderOn();
  }
  for (size_t i = 0; i < barriers.size(); ++i) {
    const float centre = barriers[i]->InitialX(), reach = static_cast<float>(barriers[i]->Distance());
    EXPECT_GT(highest[i] - lowest[i], reach) << "barrier " << i << " swept";
    EXPECT_GE(lowest[i], centre - reach - 1e-3f);
    EXPECT_LE(highest[i], centre + reach + 1e-3f);
  }
  EXPECT_TRUE(doorOpened) << "a barrier door opens on its beat";
  for (BarrierDoor* door : doors) EXPECT_TRUE(door->enabled());
  // Five seconds at one shot a second; every shot lands in the pool before it.
  for (Cannon* cannon : cannons) EXPECT_GE(cannon->ShotsFired(), 4);
  bool shotInWater = false;
  for (PhysicsVolume* water : waters)
    for (const auto& body : water->TrackedRigidbodies())
      shotInWater = shotInWater || (body && body->gameObject().name() == "CannonBall");
  EXPECT_TRUE(shotInWater) << "the cannon lobs its shots into the water beside it";

  // What a played log shows of them.
  EXPECT_TRUE(Logged("[Cannon] 'Spawnable-cannon' fires its first 'CannonBall', one every 1.0 s"));
  EXPECT_TRUE(Logged("[PhysicsVolume] water 'Spawnable-water' takes its first body 'CannonBall'"));
  EXPECT_TRUE(Logged("[MovingBarrier] 'barrier-log' sweeps 1 either side of x "));
  EXPECT_TRUE(Logged("[BarrierDoor] 'Spawnable-barrier-door' opens for the first time"));
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << harness.log().Dump();
}

// The cannon sends every shot straight along its barrel without spin; the kick each shot
// takes on leaving adds both, and nothing else in play spins a body.
TEST_P(PathObjectsOfAQuest, EveryCannonShotLeavesWithAKickAndASpinOfItsOwn) {
  const GeneratedLevel g = GetParam();
  Level* level = Build(g.quest, g.level, g.seed);
  ASSERT_NE(level, nullptr) << harness.log().Dump();
  const auto cannons = InLevel<Cannon>(*level);
  ASSERT_FALSE(cannons.empty());
  // The booted scene has a level of its own, whose cannons fire too: lines are counted
  // against the kicked bodies new to the world while this level plays.
  const auto everyForce = [] {
    std::set<int> ids;
    for (RandomForce* force : engine::GameObject::FindObjectsOfType<RandomForce>(true))
      ids.insert(force->GetInstanceID());
    return ids;
  };
  const std::set<int> before = everyForce();
  harness.log().Clear();
  struct Shot {
    engine::Rigidbody* body;
    engine::Vector3 barrel;
    int frames = 0;
  };
  std::map<int, Shot> shots;
  int kicked = 0, inFlight = 0, offTheBarrel = 0;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    harness.Step();
    for (Cannon* cannon : cannons) {
      engine::Transform* parent = cannon->transform().parent();
      for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject& child = parent->GetChild(i)->gameObject();
        auto* body = child.GetComponent<engine::Rigidbody>();
        if (body && child.name() == "CannonBall" && child.activeInHierarchy())
          shots.try_emplace(body->GetInstanceID(), Shot{body, cannon->transform().forward()});
      }
    }
    for (auto& [id, shot] : shots) {
      // Two frames out: its first physics step is behind it, the pool is not yet near.
      if (++shot.frames != 3) continue;
      kicked += shot.body->angularVelocity().Magnitude() > 0.1f ? 1 : 0;
      // A shot that met something at once has no line left to be off.
      const engine::Vector3 v = shot.body->velocity();
      if (v.Magnitude() < 1) continue;
      ++inFlight;
      offTheBarrel += (v - shot.barrel * engine::Dot(v, shot.barrel)).Magnitude() > 0.01f ? 1 : 0;
    }
  }
  int followed = 0;
  for (const auto& [id, shot] : shots) followed += shot.frames >= 3 ? 1 : 0;
  ASSERT_GE(followed, 4 * static_cast<int>(cannons.size())) << "a shot a second from each cannon";
  EXPECT_EQ(kicked, followed) << "every shot spins";
  EXPECT_GT(inFlight, 0);
  EXPECT_EQ(offTheBarrel, inFlight) << "every shot in flight is pushed off its barrel's line";
  // One line for each body at its first kick; a body the pool hands out again says nothing.
  int made = 0;
  for (int id : everyForce()) made += before.count(id) ? 0 : 1;
  int lines = 0;
  for (const auto& line : harness.log().Lines())
    lines += line.text.starts_with("[RandomForce] 'CannonBall' takes its first kick (") ? 1 : 0;
  EXPECT_GE(made, followed);
  EXPECT_EQ(lines, made) << harness.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Quests, PathObjectsOfAQuest,
                         ::testing::Values(GeneratedLevel{1, 1, 221992}, GeneratedLevel{2, 3, 1000}));

// The gem in the game's own battle scene: the hero running to the aim line takes it once.
class GemInPlay : public MainSceneFixture {};

TEST_F(GemInPlay, TheHeroRunningThroughAGemTakesItOnceAndTheLogSaysSo) {
  objectsData = {{"SpawnablePrefabs",
                  {{{"ID", "gem"},
                    {"Position", {{"x", 4.0}, {"y", 0.0}, {"z", 2.0}}},
                    {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                    {"Scale", {{"x", 1.0}, {"y", 1.0}, {"z", 1.0}}}}}}};
  Open({{"brick-standard", 4, 10, 50}}, 1);
  harness.Step(2);
  auto gems = Section().gameObject().GetComponentsInChildren<CollectableGem>();
  ASSERT_EQ(gems.size(), 1u) << harness.log().Dump();
  CollectableGem& gem = *gems.front();
  EXPECT_FALSE(gem.Collected()) << "the hero starts at z " << Hero().transform().position().z;
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  EXPECT_TRUE(gem.Collected());
  EXPECT_FALSE(gem._model->activeSelf()) << "a taken gem hides its crystal";
  const std::string dump = harness.log().Dump();
  const std::string line = "[Collectable] the hero takes 'Spawnable-gem'";
  ASSERT_NE(dump.find(line), std::string::npos) << dump;
  EXPECT_EQ(dump.find(line, dump.find(line) + 1), std::string::npos) << "taken once";
}

}  // namespace
}  // namespace ShellTest
