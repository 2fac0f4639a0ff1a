#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "SentinelEnemy.h"
#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "shell/GameController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// An enemy kind and a graph action added by the tests' registration lines alone: the game's
// main scene builds the kind from the battle's record, and the enemy turn the player's volley
// brings on runs the action, holding the turn while it acts.
TEST_F(MainSceneFixture, AnEnemyKindAndAGraphActionRegisteredByTheTestsPlayInTheGamesOwnBattle) {
  enemies = {{cSentinelKind, 4, 11}};
  beforeScene = RegisterSentinel;
  Open({{"brick-standard", 1, 12, 5000}}, 2);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  const auto& inside = Section().Enemies()->EnemiesInsideSection();
  ASSERT_EQ(inside.size(), 1u) << harness.log().Dump();
  auto* enemy = dynamic_cast<Enemy*>(inside.front().Get());
  ASSERT_NE(enemy, nullptr);
  auto* mark = enemy->GetComponent<SentinelMark>();
  ASSERT_NE(mark, nullptr) << "the template was not built by the test's kind";
  ASSERT_NE(enemy->BehaviourGraph(), nullptr);
  ASSERT_EQ(enemy->BehaviourGraph()->ActionsOf("Guard").size(), 2u);

  Aim(30);
  Release();
  ASSERT_TRUE(Hero().HasFiredBalls());
  bool turnHeld = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        turnHeld = turnHeld || (enemy->IsDoingSpecialRoutine() && Controller().GameTurnRunning());
        return mark->guardTurns > 0;
      },
      6000))
      << harness.log().Dump();
  EXPECT_EQ(mark->guardTurns, 1);
  EXPECT_TRUE(turnHeld) << "the enemy turn did not wait for the action";
  EXPECT_EQ(enemy->BehaviourGraph()->ActiveStateName(), "Idle");
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(4, 0, 11)) << "the plain walk ran instead";
}

}  // namespace
}  // namespace ShellTest
