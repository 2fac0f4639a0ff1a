#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/CharacterProjectiles.h"
#include "combat/LightningComboAttack.h"
#include "config/CardDifficulty.h"
#include "config/ComboAttackConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "support/ScopedService.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::ComboAttackConfig;
using Quenzo::LightningComboAttack;

// `share` of a target's starting health per strike (0: the strikes only count).
std::shared_ptr<ComboAttackConfig> Combo(int requirement, int every, float share = 0) {
  auto config = std::make_shared<ComboAttackConfig>();
  config->ComboActivationRequirement = requirement;
  config->AttackEveryNumberOfCombo = every;
  config->PercentageOfDamageToDeal = share;
  config->PercentageOfDamageToDealEnemies = share / 2;
  return config;
}

// A ball's hits on a brick, handed over as its movement hands them, with the combo told of
// each as the character's skills tell it.
class ComboStrikes : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    target = &board->AddBrick({4, 0, 12}, 5000);
    board->Equip("projectile-standard", 1, 1);
    ball = &board->Fire(0, {4, 0, 1});
    combo = board->Player().gameObject().AddComponent<LightningComboAttack>();
    combo->_comboAttackConfig = Combo(10, 5);
    combo->Init();
  }
  // Hits the brick `count` times; the hit counts at which the combo struck.
  std::vector<int> Hit(int count) {
    std::vector<int> strikes;
    auto* balls = board->Player().CharacterProjectiles();
    for (int i = 0; i < count; ++i) {
      engine::RaycastHit hit;
      hit.collider = target->GetComponent<engine::Collider>();
      hit.point = target->transform().position() + engine::Vector3{0, 0, -0.5f};
      hit.normal = {0, 0, -1};
      hit.distance = 0.1f;
      ball->HandleCollision({0, 0, 1}, hit, {0, 0, 1});
      balls->FixedUpdate();
      const int before = combo->TimesAttacked();
      combo->MadeHit();
      if (combo->TimesAttacked() > before) strikes.push_back(balls->HitsThisTurn());
    }
    return strikes;
  }
  std::unique_ptr<Board> board;
  Quenzo::Brick* target = nullptr;
  RecordingProjectile* ball = nullptr;
  LightningComboAttack* combo = nullptr;
};

// The thresholds rise by the step each strike, and the end of the turn starts them again:
// the next turn's first strike needs no more hits than this turn's did.
TEST_F(ComboStrikes, StrikeAtTheEleventhSixteenthAndTwentyFirstHitAndAgainAtTheEleventhNextTurn) {
  EXPECT_EQ(Hit(22), (std::vector<int>{11, 16, 21}));
  board->Player().CharacterProjectiles()->ResetProjectileDamageDelt();
  EXPECT_EQ(combo->TimesAttacked(), 0);
  EXPECT_EQ(Hit(12), (std::vector<int>{11}));
}

// After six strikes the step is one less; it never goes below 4, so with a step of 2 it is
// 4 from the start.
TEST_F(ComboStrikes, TheStepShrinksEverySixthStrikeButNeverBelowFour) {
  EXPECT_EQ(Hit(60), (std::vector<int>{11, 16, 21, 26, 31, 36, 37, 39, 43, 47, 51, 55, 59}));
  board->Player().CharacterProjectiles()->ResetProjectileDamageDelt();
  combo->_comboAttackConfig = Combo(10, 2);
  EXPECT_EQ(Hit(20), (std::vector<int>{11, 15, 19}));
}

struct TwiceAsHard : Quenzo::CardDifficulty {
  float DifficultyMultiplier() const override { return 2; }
};

// The bolt takes half the target's starting health, times the cards' difficulty; with no
// target left on the board the strike still counts and hurts nothing.
TEST_F(ComboStrikes, TheLightningTakesAShareOfStartingHealthTimesTheCardDifficulty) {
  auto& small = board->AddBrick({1, 0, 8}, 40);
  target->Kill();
  harness.Step(2);
  TwiceAsHard cards;
  TestSupport::ScopedService<Quenzo::CardDifficulty> difficulty(cards);
  combo->_comboAttackConfig = Combo(10, 5, 0.5f);
  combo->Attack();
  EXPECT_FALSE(small.Alive()) << "0.5 x 40 x 2 should take all 40";
  harness.Step(2);
  const int before = combo->TimesAttacked();
  combo->Attack();
  EXPECT_EQ(combo->TimesAttacked(), before);
}

}  // namespace
}  // namespace CombatTest
