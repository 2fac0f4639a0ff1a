#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

// A brick that stays busy in a special routine for as long as the test likes.
class StuckBrick : public Quenzo::Brick {
 public:
  void Update() override {
    Quenzo::Brick::Update();
    SetIsDoingSpecialRoutine(stuck);
  }
  bool stuck = true;
};

class StuckEnemy : public Quenzo::Enemy {
 public:
  void Update() override { SetIsDoingSpecialRoutine(true); }
};

class EnemyTurn : public CombatFixture {
 protected:
  ShellTest::ContentRootGuard contentRoot;
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    board->Controller().SetGameInProgress(true);
  }
  // Runs one enemy turn; the game seconds it took, or -1 when it never ended.
  float PlayTurn(int maxFrames = 3000) {
    const double start = engine::Time::time();
    board->Controller().StartGameTurn(board->Section(), 1);
    if (!harness.StepUntil([&] { return !board->Controller().GameTurnRunning(); }, maxFrames)) return -1;
    return static_cast<float>(engine::Time::time() - start);
  }
  int CapLines() {
    int n = 0;
    for (const auto& line : harness.log().Lines())
      if (line.text == "Max allowed time '6s' for turn exceeded") ++n;
    return n;
  }
  std::unique_ptr<Board> board;
};

TEST_F(EnemyTurn, ATurnWithNothingBusyEndsAtOnceAndLeavesTheTimeScaleAt1) {
  board->AddBrick({4, 0, 12}, 10);
  board->Controller().SetTimeScaleInstant(3);
  int ended = 0;
  board->Controller().OnTurnEnded.Subscribe(board->Controller(), [&] { ++ended; });
  const float took = PlayTurn();
  ASSERT_GE(took, 0);
  EXPECT_LT(took, 3.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(board->Section().CurrentTurn(), 2);
  EXPECT_EQ(CapLines(), 0) << harness.log().Dump();
}

// Whatever keeps a wait of the turn going, the turn goes on 6 s after it began, and says
// once that the cap cut it short.
void ExpectCutAtTheCap(float took, engine::testing::Harness& harness, int capLines) {
  ASSERT_GE(took, 0) << "the turn never ended";
  EXPECT_GE(took, 6.0f);
  EXPECT_LT(took, 8.0f);
  EXPECT_EQ(capLines, 1) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("[GameController] The turn's cap cut the wait for")) << harness.log().Dump();
}

TEST_F(EnemyTurn, ABrickBusyThroughTheWholeTurnHoldsItSixSecondsAtMost) {
  board->AddBrick<StuckBrick>({4, 0, 12}, 10);
  harness.Step();
  const float took = PlayTurn();
  ExpectCutAtTheCap(took, harness, CapLines());
}

TEST_F(EnemyTurn, AnEnemyBusyInItsLateTurnHoldsItSixSecondsAtMost) {
  board->AddBrick({4, 0, 12}, 10);
  auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<StuckEnemy>();
  Place(*enemy, &board->Section(), 5);
  board->Section()._levelSectionEnemies->_enemiesInsideSection.emplace_back(enemy);
  harness.Step();
  const float took = PlayTurn();
  ExpectCutAtTheCap(took, harness, CapLines());
}

}  // namespace
}  // namespace CombatTest
