#include <memory>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "engine/core/GameObject.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::Service;

// What the battle's end commits, written down.
class RecordingProgress : public Quenzo::BattleProgress {
 public:
  int battlesCompleted = 0, checkpoints = 0;
  void QuestBattleComplete(Quenzo::BattleSection&) override { ++battlesCompleted; }
  void CacheSaveCheckpoint() override { ++checkpoints; }
  void AddPointsToCurrentQuestLevelPoints(int) override {}
};

class BattleCompletion : public CombatFixture {
 protected:
  ShellTest::ContentRootGuard contentRoot;
  void SetUp() override {
    CombatFixture::SetUp();
    store = engine::GameObject::Create("Store")->AddComponent<Quenzo::DataStore>();
    board = std::make_unique<Board>();
    Service<Quenzo::BattleProgress>::Register(&progress);
    auto& controller = board->Controller();
    controller.SetGameInProgress(true);
    controller.SetSectionInProgress(true);
    controller.OnLevelSectionComplete.Subscribe(controller, [this] { ++completions; });
    controller.OnBattleCompleted.Subscribe(controller, [this] { ++completedRoutines; });
    board->Player().OnVolleyReturned.Subscribe(board->Player(), [this] { ++recalls; });
    store->SetInt(Quenzo::DataStore::cSectionAttemptsKey, 4);
  }
  void TearDown() override {
    Service<Quenzo::BattleProgress>::Unregister(&progress);
    // The world goes without destroying its objects one by one: leave the slot free.
    Service<Quenzo::DataStore>::Unregister(store, true);
    CombatFixture::TearDown();
  }

  Quenzo::DataStore* store = nullptr;
  std::unique_ptr<Board> board;
  RecordingProgress progress;
  int completions = 0, completedRoutines = 0, recalls = 0;
};

// A brick found out of bounds is put out of the way without a kill event; the section then
// finds itself won, and the battle must still complete (it used to wait forever).
TEST_F(BattleCompletion, ALastBrickPutOutOfTheWayWithoutAKillStillCompletesTheBattleOnce) {
  auto& last = board->AddBrick({1, 0, 8}, 5);
  // With its aiming line the section watches for its own win.
  board->Section().InitiateAimingTrigger();
  board->Section().SetAsActive();
  ASSERT_NE(board->Section().GetAimingTrigger(), nullptr);
  harness.Step(2);
  EXPECT_EQ(completions, 0);
  last.InstantKill();
  harness.Step(5);
  EXPECT_TRUE(board->Section().BattleComplete());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedRoutines, 1);
  EXPECT_EQ(progress.checkpoints, 1);
  harness.Step(5);
  EXPECT_EQ(completions, 1);
}

// Deaths that follow the last one (a falling brick, a late blast) used to raise the
// completion and recall the balls again while the first completion was still running.
TEST_F(BattleCompletion, AWonBattleCompletesOnceWhateverDiesAfter) {
  auto& last = board->AddBrick({1, 0, 8}, 5);
  last.Kill();
  EXPECT_EQ(completions, 1);
  // In the same frame, before the completion routine has finished.
  board->AddBrick({2, 0, 8}, 5).Kill();
  board->Controller().DamageableKilled(nullptr);
  EXPECT_EQ(completions, 1);
  harness.Step(5);
  EXPECT_EQ(completedRoutines, 1);
  EXPECT_FALSE(board->Controller().IsSectionInProgress());
  EXPECT_EQ(progress.battlesCompleted, 1);
  EXPECT_EQ(progress.checkpoints, 1);
  EXPECT_EQ(store->GetInt(Quenzo::DataStore::cSectionAttemptsKey), 0);
  EXPECT_EQ(board->Player().GetCharacterMode(), Quenzo::CharacterMode::Running);

  // Later still: nothing completes again.
  board->AddBrick({3, 0, 8}, 5).Kill();
  harness.Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedRoutines, 1);
  EXPECT_EQ(progress.checkpoints, 1);
}

TEST_F(BattleCompletion, ANewBattleOnTheSameBoardCompletesAgain) {
  board->AddBrick({1, 0, 8}, 5).Kill();
  harness.Step(5);
  ASSERT_EQ(completedRoutines, 1);
  board->Controller().SectionBattleBegin(board->Section());
  board->AddBrick({2, 0, 8}, 5).Kill();
  harness.Step(5);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(completedRoutines, 2);
}

// Each volley counts one attempt at the section; a won battle starts the count afresh.
TEST_F(BattleCompletion, EachTurnCountsAnAttemptUntilTheBattleIsWon) {
  auto& brick = board->AddBrick({1, 0, 8}, 5);
  board->Controller().BattleTurnBegin();
  board->Controller().BattleTurnBegin();
  EXPECT_EQ(store->GetInt(Quenzo::DataStore::cSectionAttemptsKey), 6);
  brick.Kill();
  harness.Step(5);
  EXPECT_EQ(store->GetInt(Quenzo::DataStore::cSectionAttemptsKey), 0);
}

}  // namespace
}  // namespace CombatTest
