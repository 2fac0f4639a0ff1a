/*
 * Kills bricks, enemies and the character on a test board and checks the experience each death
 * earns and when a section counts as complete. The deaths go through Kill(), or straight to the
 * controller's DamageableKilled, and the tests then read the player's experience total or count
 * OnLevelSectionComplete events. A death can complete the section only after
 * SetSectionInProgress(true).
 */
#include <functional>
#include <memory>

#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

class DamageableKilled : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
  }
  int XP() const { return board->Player().CharacterProperties()->_totalXPGained; }
  // The configuration is set last, after the enemy is placed, so passing null leaves the enemy
  // with none.
  Quenzo::Enemy& Enemy(std::shared_ptr<Quenzo::EnemyConfig> config) {
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<Quenzo::Enemy>();
    Place(*e, &board->Section(), 5);
    e->_enemyConfig = std::move(config);
    return *e;
  }
  std::unique_ptr<Board> board;
};

TEST_F(DamageableKilled, EachDeathEarnsTheExperienceOfItsKind) {
  auto boss = std::make_shared<Quenzo::EnemyConfig>();
  boss->IsBoss = true;
  struct Case {
    const char* what;
    std::function<void()> kill;
    int xp;
  };
  // The rows share one board and one running total, so each is judged by its difference. The
  // character dies last, which keeps the player alive for every other row.
  const Case cases[] = {
      {"brick",
       [&] {
         board->AddBrick({1, 0, 8}, 5).Kill();
       },
       1},
      {"enemy", [&] { Enemy(std::make_shared<Quenzo::EnemyConfig>()).Kill(); }, 3},
      {"boss", [&] { Enemy(boss).Kill(); }, 25},
      {"enemy without a configuration", [&] { Enemy(nullptr).Kill(); }, 0},
      {"nothing at all", [&] { board->Controller().DamageableKilled(nullptr); }, 1},
      {"the character", [&] { board->Player().Kill(); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = XP();
    c.kill();
    EXPECT_EQ(XP() - before, c.xp);
  }
}

TEST_F(DamageableKilled, TheLastDeathOfABattleInProgressReturnsTheBallsAndCompletesTheSection) {
  int completions = 0;
  board->Controller().OnLevelSectionComplete.Subscribe(board->Controller(), [&] { ++completions; });
  board->Equip("projectile-standard", 1, 1);
  auto& ball = board->Fire(0, {4, 0, 1});
  // Gives the ball time in flight before any brick dies.
  harness.StepSeconds(0.2f);
  auto& a = board->AddBrick({1, 0, 8}, 5);
  auto& b = board->AddBrick({2, 0, 8}, 5);

  a.Kill();
  b.Kill();
  EXPECT_EQ(completions, 0) << "no battle in progress";

  // The first two bricks are already dead, so these two alone decide completion.
  board->Controller().SetSectionInProgress(true);
  auto& c = board->AddBrick({3, 0, 8}, 5);
  auto& d = board->AddBrick({4, 0, 8}, 5);
  c.Kill();
  EXPECT_EQ(completions, 0) << "a brick needed for completion is still alive";
  d.Kill();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ball.InBackPack());
}

TEST_F(DamageableKilled, ADeadCharacterCompletesNoBattle) {
  int completions = 0;
  board->Controller().OnLevelSectionComplete.Subscribe(board->Controller(), [&] { ++completions; });
  board->Controller().SetSectionInProgress(true);
  auto& brick = board->AddBrick({1, 0, 8}, 5);
  // The character must die first: the brick's death is then the last one of a battle in progress,
  // which would otherwise complete it.
  board->Player().Kill();
  brick.Kill();
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace CombatTest
