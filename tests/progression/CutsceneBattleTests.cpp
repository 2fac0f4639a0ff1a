// The battle's cutscenes on the game clock: each step at its time, the end once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSectionData.h"
#include "progression/CutsceneBossKilled.h"
#include "progression/CutsceneManager.h"
#include "progression/CutsceneMiniBossEnter.h"

namespace Quenzo {
namespace {

// An enemy with no behaviour: the movement calls do nothing and there is no config, so a cutscene
// can use it without a board or a level section.
class StandingBoss : public BoardEnemy {
 public:
  EnemyData record;
  const EnemyData& RecordOnBoard() const override { return record; }
  const EnemyConfig* Config() const override { return nullptr; }
  bool LandingFromRolling() const override { return false; }
  void MoveEnemyToRolledPosition(int, Brick&) override {}
  void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int) override {}
  void InitOnBoard(const EnemyData&, LevelSection&) override {}
};

using Steps = std::vector<std::pair<std::string, float>>;

void ExpectSteps(const Steps& seen, const Steps& expected) {
  // The sizes are asserted first so the loop cannot read past the shorter list. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, expected[i].first) << i;
    // Steps fall on whole frames, so each may come slightly off its nominal time.
    EXPECT_NEAR(seen[i].second, expected[i].second, 0.06f) << seen[i].first;
  }
}

class CutsceneBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    manager = engine::GameObject::Create("CutsceneManager")->AddComponent<CutsceneManager>();
    boss = engine::GameObject::Create("Boss")->AddComponent<StandingBoss>();
  }
  // The provider is static and would carry its cohort over into later tests.
  void TearDown() override { ABGroups::SetCohortProvider(nullptr); }

  // Gives the manager's boss cutscene hooks that note a name and the cutscene's own time. The
  // hooks hold a reference to the cutscene, which belongs to the manager's object and so outlives
  // this call.
  CutsceneBossKilled& Killed() {
    CutsceneBossKilled& cutscene = *manager->GetCutsceneBossKilled();
    CutsceneBossKilled::Steps hooks;
    hooks.playLevelUpTheme = [this, &cutscene] { At(cutscene.TimeSinceCutsceneStart(), "theme"); };
    hooks.timeScaleToOne = [this, &cutscene] { At(cutscene.TimeSinceCutsceneStart(), "time scale"); };
    hooks.showBossDefeated = [this, &cutscene](float seconds) {
      // The cast drops the fraction, so the banner's length reads as "banner 2".
      At(cutscene.TimeSinceCutsceneStart(), "banner " + std::to_string(static_cast<int>(seconds)));
    };
    hooks.fadeBody = [this, &cutscene](BoardEnemy&) { At(cutscene.TimeSinceCutsceneStart(), "fade"); };
    hooks.tryAppRating = [this, &cutscene] { At(cutscene.TimeSinceCutsceneStart(), "rating"); };
    cutscene.SetSteps(hooks);
    return cutscene;
  }
  void At(float t, std::string what) { steps.emplace_back(std::move(what), t); }

  engine::testing::Harness harness;
  CutsceneManager* manager = nullptr;
  StandingBoss* boss = nullptr;
  Steps steps;
};

TEST_F(CutsceneBattle, TheManagerHoldsBothHiddenUntilTheyPlay) {
  ASSERT_NE(manager->GetCutsceneBossKilled(), nullptr);
  ASSERT_NE(manager->GetCutsceneMiniBossEnter(), nullptr);
  EXPECT_FALSE(manager->GetCutsceneBossKilled()->gameObject().activeSelf());
  EXPECT_FALSE(manager->GetCutsceneMiniBossEnter()->gameObject().activeSelf());
}

TEST_F(CutsceneBattle, ABeatenBossEndsSevenSecondsOnInTheClassicMetaAndFourAndAHalfInTheNew) {
  // Both metas run on the same cutscene object, so the second pass also proves that it can be
  // played again.
  for (const bool newMeta : {false, true}) {
    ABGroups::SetCohortProvider([newMeta] { return std::string(newMeta ? ABGroups::cNewMetaAB : ""); });
    // Checks that the cohort reached the config; otherwise the end time below would be judged
    // against the wrong meta.
    ASSERT_EQ(ConfigFinder::Game()->NewMetaMode(), newMeta);
    steps.clear();
    CutsceneBossKilled& cutscene = Killed();
    int ended = 0;
    cutscene.PlayCutscene(*boss, [&] { At(cutscene.TimeSinceCutsceneStart(), "end"), ++ended; });
    EXPECT_TRUE(cutscene.IsPlaying());
    EXPECT_TRUE(cutscene.gameObject().activeSelf());
    // The battle camera holds it first, then the boss.
    EXPECT_FALSE(cutscene.CameraTarget().has_value());
    harness.StepSeconds(0.6f);
    ASSERT_TRUE(cutscene.CameraTarget().has_value());
    ASSERT_TRUE(harness.StepUntil([&] { return ended > 0; }, 1000));
    // A further second, in which a second end would raise the counter and add a step to the list.
    harness.StepSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(cutscene.IsPlaying());
    EXPECT_FALSE(cutscene.gameObject().activeSelf());
    // Fade and rating share a time, and their order in the list still counts. Only the end differs
    // between the metas.
    ExpectSteps(
        steps,
        {{"theme", 0}, {"time scale", 0}, {"banner 2", 1}, {"fade", 4}, {"rating", 4}, {"end", newMeta ? 4.5f : 7.0f}});
  }
}

TEST_F(CutsceneBattle, AMiniBossStepsOutOfTheShutDoorWhileTheHeroIsHeld) {
  auto* doorObject = engine::GameObject::Create("CastleWallDoor");
  // The spawn point is a child of this door, so its local z of 1.5 puts it at (3, 0, 21.5) in the
  // world.
  doorObject->transform().SetPosition({3, 0, 20});
  auto* door = doorObject->AddComponent<CastleWallDoor>();
  door->_leftDoor = engine::GameObject::Create("LeftDoor", &doorObject->transform());
  door->_rightDoor = engine::GameObject::Create("RightDoor", &doorObject->transform());
  auto* spawn = engine::GameObject::Create("BossSpawnPosition", &doorObject->transform());
  spawn->transform().SetLocalPosition({0, 0, 1.5f});
  door->_bossSpawnPosition = &spawn->transform();
  CutsceneMiniBossEnter& cutscene = *manager->GetCutsceneMiniBossEnter();
  CutsceneMiniBossEnter::Steps hooks;
  hooks.timeScaleToOne = [&] { At(cutscene.TimeSinceCutsceneStart(), "time scale"); };
  hooks.holdCharacter = [&](bool held) { At(cutscene.TimeSinceCutsceneStart(), held ? "held" : "runs"); };
  hooks.sendGraphEvent = [&](BoardEnemy&, const char* event) { At(cutscene.TimeSinceCutsceneStart(), event); };
  hooks.showEnemyIncoming = [&](const std::string&, float seconds) {
    At(cutscene.TimeSinceCutsceneStart(), "incoming " + std::to_string(static_cast<int>(seconds)));
  };
  // The name depends on the door's state at that moment. The plain "shake" expected below
  // therefore proves that the camera shakes before the door counts as open.
  hooks.shakeCamera = [&] { At(cutscene.TimeSinceCutsceneStart(), door->DoorOpen() ? "shake after open" : "shake"); };
  cutscene.SetSteps(hooks);
  int ended = 0;
  cutscene.PlayCutscene(boss, *door, [&] { ++ended; });
  // Checked before any step: PlayCutscene itself has already put the boss at the spawn point,
  // behind a door that is still shut.
  EXPECT_FALSE(door->DoorOpen());
  EXPECT_NEAR(engine::Distance(boss->transform().position(), door->BossSpawnPosition()->position()), 0, 1e-4f);
  // Just past the shake at 1.8, by which time the door must be open.
  harness.StepSeconds(1.9f);
  EXPECT_TRUE(door->DoorOpen());
  ASSERT_TRUE(harness.StepUntil([&] { return ended > 0; }, 1000));
  harness.StepSeconds(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(cutscene.IsPlaying());
  // The hero is held from the start until 7.8, six seconds after the shake. The end is not in this
  // list, because its callback only counts.
  ExpectSteps(steps, {{"time scale", 0},
                      {"held", 0},
                      {CutsceneMiniBossEnter::cStopEvent, 0},
                      {"incoming 2", 0.1f},
                      {CutsceneMiniBossEnter::cEnterEvent, 1.6f},
                      {"shake", 1.8f},
                      {"runs", 7.8f}});
}

}  // namespace
}  // namespace Quenzo
