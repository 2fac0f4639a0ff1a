/*
 * Checks how sidekicks are granted, where they line up and what they do in battle. The manager
 * turns a skill level into sidekicks built from a named template, and each one moves between
 * following, waiting and attacking; the turn is held while an end-of-turn attack runs. The fixture
 * registers the templates before it adds the manager to the player, and builds skills in code with
 * the quantities a test asks for. Attacks that play out over time are stepped through the harness,
 * while formulas and draws are called directly.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/ConfigFinder.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/PlayerConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "loadout/EnemyAttackCharacterProjectile.h"
#include "loadout/Sidekick.h"
#include "loadout/SidekickManager.h"
#include "loadout/SidekickTemplates.h"
#include "loadout/sidekicks/AnnoyingFlySidekick.h"
#include "loadout/sidekicks/HeartSidekick.h"
#include "loadout/sidekicks/ZeusHeadSidekick.h"
#include "shell/GameController.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::Sidekick;
using Quenzo::SidekickEquipableSkillElementConfig;
using Quenzo::SidekickManager;
using Quenzo::SidekickState;
using Quenzo::SkillConfig;

// Stands for an enemy: it takes the enemy damage and can be stunned.
class StunnableEnemy : public Quenzo::Brick {
 public:
  bool TakesSpecialEnemyDamage() const override { return true; }
  bool IsStunned() const override { return stunned; }
  // Counts each call, because the flag alone would look the same after a second stun.
  void Stun() override {
    stunned = true;
    ++stuns;
  }
  bool stunned = false;
  int stuns = 0;
};

class SidekickTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Quenzo::RegisterSidekickTemplates();
    board = std::make_unique<Board>(engine::Vector2Int{7, 12});
    manager = board->Player().gameObject().AddComponent<SidekickManager>();
    manager->InitPart(board->Player());
  }

  // A sidekick skill of `levels` levels, each `quantity[i]` sidekicks of the template.
  SkillConfig& Skill(const std::string& id, const std::string& prefab, std::vector<int> quantity,
                     float multiplier = 5) {
    auto skill = std::make_shared<SkillConfig>();
    skill->UniqueID = id;
    std::vector<std::shared_ptr<Quenzo::SkillElement>> elements;
    // Position i holds level i + 1, so {1, 2} means one sidekick at level 1 and two at level 2.
    for (size_t i = 0; i < quantity.size(); ++i) {
      auto element = std::make_shared<SidekickEquipableSkillElementConfig>();
      element->ItemLevel = static_cast<int>(i) + 1;
      element->QuantityAtLevel = quantity[i];
      element->DamageMultiplier = multiplier;
      nlohmann::json j = {{"EquipableSkillPrefab", prefab}, {"HasPrefab", true}};
      // Only the template fields go through the JSON; the tests count on the quantity set above
      // surviving this read.
      element->Read(j);
      elements.push_back(element);
    }
    skill->SetSkillElements(elements);
    skill->Init();
    // Keeps the skill alive for the whole test, since callers only get a reference.
    skills.push_back(skill);
    return *skill;
  }
  std::vector<float> Slots() const {
    std::vector<float> xs;
    for (const auto& s : manager->ActiveSidekicks()) xs.push_back(s->TargetOffset().x);
    return xs;
  }
  // Recalculates the offsets without a harness step, so the sidekicks do not move between setting
  // them up and reading their slots.
  void UpdateSlots() {
    for (const auto& s : manager->ActiveSidekicks()) s->UpdateTargetOffsetBasedOnIndex();
  }
  // Hands out the shared player config, not the character; what a test writes here is what the
  // sidekicks read.
  Quenzo::PlayerConfig& Player() const { return *Quenzo::ConfigFinder::Instance()->PlayerConfig(); }

  std::unique_ptr<Board> board;
  SidekickManager* manager = nullptr;
  std::vector<std::shared_ptr<SkillConfig>> skills;
};

TEST_F(SidekickTest, SidewaysSlotsSpreadEvenlyAroundTheMiddleAndMirrorWhileWaiting) {
  // Both spacings are 2, so the expected slots do not depend on whether the player walks or aims.
  // Three sidekicks stand at -2, 0 and 2; waiting flips the signs, and attacking puts all of them
  // at 0.
  Player().SidekickXSpacingWhenWalking = 2;
  Player().SidekickXSpacingWhenAiming = 2;
  manager->SkillLevelGranted(Skill("sponges", "Sidekick-Sponge", {1}), 1);
  ASSERT_EQ(manager->ActiveSidekicks().size(), 1u);
  UpdateSlots();
  EXPECT_EQ(Slots(), std::vector<float>({0}));

  // Granting another skill leaves existing sidekicks in place, so without this the sponge would be
  // a fourth in the row.
  manager->ClearSidekicks();
  manager->SkillLevelGranted(Skill("three", "Sidekick-Sponge", {3}), 1);
  ASSERT_EQ(manager->ActiveSidekicks().size(), 3u);
  // Spread apart first, so the nudge for near neighbours plays no part.
  float x = -5;
  // Puts them at x -2, 1 and 4.
  for (const auto& s : manager->ActiveSidekicks()) s->transform().SetPosition({x += 3, 2, 0});
  UpdateSlots();
  EXPECT_EQ(Slots(), std::vector<float>({-2, 0, 2}));
  for (const auto& s : manager->ActiveSidekicks()) s->SetSidekickState(SidekickState::WaitingToAttack);
  UpdateSlots();
  EXPECT_EQ(Slots(), std::vector<float>({2, 0, -2}));
  for (const auto& s : manager->ActiveSidekicks()) s->SetSidekickState(SidekickState::Attacking);
  UpdateSlots();
  EXPECT_EQ(Slots(), std::vector<float>({0, 0, 0}));
}

// The list goes from sponge, heart to heart, sponge, sponge. Positions in it are therefore not
// stable across an upgrade, and the test holds on to the sidekicks by reference instead.
TEST_F(SidekickTest, AnUpgradeReplacesOnlyThatSkillsSidekicksAtTheEndOfTheList) {
  SkillConfig& hearts = Skill("hearts", "Sidekick-Heart", {1});
  SkillConfig& sponges = Skill("sponges", "Sidekick-Sponge", {1, 2});
  manager->SkillLevelGranted(sponges, 1);
  manager->SkillLevelGranted(hearts, 1);
  ASSERT_EQ(manager->ActiveSidekicks().size(), 2u);
  engine::Ref<Sidekick> heart = manager->ActiveSidekicks()[1];
  engine::Ref<Sidekick> oldSponge = manager->ActiveSidekicks()[0];

  manager->SkillLevelGranted(sponges, 2);
  const auto& list = manager->ActiveSidekicks();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Get(), heart.Get()) << "the other skill's sidekick keeps its place";
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(list[i]->SidekickConfig(), sponges.SkillElements()[1]->SidekickElement());
    EXPECT_EQ(list[i]->SidekickState(), SidekickState::FollowingPlayer);
  }
  // The replaced sidekick leaves the list at once, but its reference is only required to read as
  // empty after a step.
  harness.Step();
  EXPECT_FALSE(oldSponge) << "the level-1 sponge is gone";
}

TEST_F(SidekickTest, ATemplateThatMakesNoSidekickIsLoggedAndAddsNothing) {
  manager->SkillLevelGranted(Skill("none", "No-Such-Sidekick", {1}), 1);
  EXPECT_TRUE(manager->ActiveSidekicks().empty());
  EXPECT_TRUE(harness.log().Contains("makes no sidekick"));
}

TEST_F(SidekickTest, AWonBattleSendsAttackersBackAndNoLongerHoldsTheTurn) {
  board->Controller().SetGameInProgress(true);
  manager->SkillLevelGranted(Skill("zeus", "Sidekick-ZeusHead", {1}), 1);
  Sidekick& zeus = *manager->ActiveSidekicks()[0];
  zeus.SetSidekickState(SidekickState::Attacking);
  EXPECT_TRUE(manager->SidekicksDoingEndOfTurnAttack());
  board->Section()._battleComplete = true;
  // No step runs after the flag is set, so a finished battle has to release the turn at the very
  // next question.
  EXPECT_FALSE(manager->SidekicksDoingEndOfTurnAttack());
  EXPECT_EQ(zeus.SidekickState(), SidekickState::FollowingPlayer);
}

// The growth is linear, base × (1 + level × rate): 10 × (1 + 3 × 0.5) = 25. Level 0 gives the
// plain base.
TEST_F(SidekickTest, TheNewMetaDamageGrowsPerLevel) {
  EXPECT_FLOAT_EQ(Sidekick::GetDamageNewMetaMode(5, 1, 0.2f), 6);
  EXPECT_FLOAT_EQ(Sidekick::GetDamageNewMetaMode(5, 0, 0.2f), 5);
  EXPECT_FLOAT_EQ(Sidekick::GetDamageNewMetaMode(10, 3, 0.5f), 25);
}

// 0.05 × 130 is 6.5, and the fraction is dropped to give 6. The hero starts at half health, so the
// heal has room below the maximum.
TEST_F(SidekickTest, TheHeartHealsAShareOfMaxHealthTruncatedForEveryEnemyKilled) {
  EXPECT_EQ(Quenzo::HeartSidekick::HealAmount(0.05f, 130), 6);
  auto& hero = board->Player();
  hero.CharacterProperties()->_characterMaxHealth = 130;
  hero.SetHealthPercentage(0.5f);
  const float before = hero.PlayerHealth();
  manager->SkillLevelGranted(Skill("hearts", "Sidekick-Heart", {1}, 0.05f), 1);
  auto& enemy = board->AddBrick<StunnableEnemy>({3, 0, 6}, 1);
  // The kill is only reported to the controller; the enemy itself is not struck, because the
  // report is what sets the heart going.
  board->Controller().EnemyKilled(enemy);
  EXPECT_EQ(manager->ActiveSidekicks()[0]->SidekickState(), SidekickState::Attacking);
  harness.StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(hero.PlayerHealth(), before + 6);
  EXPECT_NE(manager->ActiveSidekicks()[0]->SidekickState(), SidekickState::Attacking) << "the heal ends";
}

TEST_F(SidekickTest, TheZeusHeadStrikesTheFewBricksThereAreAndItsAttackEnds) {
  board->Controller().SetGameInProgress(true);
  std::vector<Quenzo::Brick*> bricks;
  // With 1000 health each, the bricks are meant to outlast the attack, so their health can still
  // be read afterwards.
  for (int x = 0; x < 3; ++x) bricks.push_back(&board->AddBrick({x, 0, 6}, 1000));
  manager->SkillLevelGranted(Skill("zeus", "Sidekick-ZeusHead", {1}, 2), 1);
  manager->StartTurnEndSequences();
  EXPECT_TRUE(manager->SidekicksDoingEndOfTurnAttack());
  EXPECT_EQ(Quenzo::ZeusHeadSidekick::GetRandomBricks(board->Section(), 10).size(), 3u);
  // The step limit turns an attack that never ends into a failed check instead of an endless loop.
  EXPECT_TRUE(harness.StepUntil([&] { return !manager->SidekicksDoingEndOfTurnAttack(); }, 3000));
  EXPECT_EQ(manager->ActiveSidekicks()[0]->SidekickState(), SidekickState::FollowingPlayer);
  for (auto* brick : bricks) EXPECT_LT(brick->Health(), 1000) << "every brick there is was struck";
}

TEST_F(SidekickTest, TheRandomBrickDrawNeverRepeatsAndTakesOnlyBricks) {
  for (int x = 0; x < 7; ++x)
    for (int z = 5; z < 8; ++z) board->AddBrick({x, 0, z}, 5);
  // This enemy is a Brick by type as well, so the draw has to sort it out by the damage it takes.
  // The 21 plain bricks are more than the 10 asked for.
  board->AddBrick<StunnableEnemy>({3, 0, 9}, 5);
  const auto chosen = Quenzo::ZeusHeadSidekick::GetRandomBricks(board->Section(), 10);
  ASSERT_EQ(chosen.size(), 10u);
  for (size_t i = 0; i < chosen.size(); ++i) {
    EXPECT_FALSE(chosen[i]->TakesSpecialEnemyDamage());
    for (size_t k = 0; k < i; ++k) EXPECT_NE(chosen[i], chosen[k]);
  }
}

TEST_F(SidekickTest, TheFlyStunsAndHurtsOnlyInThePlayersTurnAndNotAnAlreadyStunnedEnemy) {
  board->Controller().SetGameInProgress(true);
  manager->SkillLevelGranted(Skill("fly", "Sidekick-Fly", {1}, 1), 1);
  // The cast is unchecked and relies on the Sidekick-Fly template making this very type.
  auto* fly = static_cast<Quenzo::AnnoyingFlySidekick*>(manager->ActiveSidekicks()[0].Get());
  auto& enemy = board->AddBrick<StunnableEnemy>({3, 0, 4}, 100);
  fly->transform().SetPosition(enemy.transform().position() + Vector3(0, 1, 0.5f));

  // Outside the player's turn: stunned, unhurt.
  fly->PlayerFiredBalls();
  // Called directly, so the result does not depend on when the fly would act by itself. It was
  // placed just above the enemy beforehand.
  fly->Harass();
  EXPECT_EQ(fly->TargetedEnemy(), &enemy);
  EXPECT_EQ(enemy.stuns, 1);
  EXPECT_FLOAT_EQ(enemy.Health(), 100);
  // Already stunned: nothing more.
  fly->Harass();
  EXPECT_EQ(enemy.stuns, 1);
  EXPECT_FLOAT_EQ(enemy.Health(), 100);
  // The end of the turn makes the fly drop its target as well as return to the player.
  fly->StartTurnEnd();
  EXPECT_EQ(fly->SidekickState(), SidekickState::FollowingPlayer);
  EXPECT_EQ(fly->TargetedEnemy(), nullptr);
}

// Progress beyond 1 is held at the end: 1.4 gives x 6 and height 0, not a point past the target.
// Halfway, x is 3 and the height is the full 2.
TEST(SidekickProjectile, TheArcRisesByItsHeightHalfwayAndEndsOnTheTarget) {
  const Vector3 start(0, 0, 0), end(6, 0, 0);
  const Vector3 half = Quenzo::EnemyAttackCharacterProjectile::ArcPoint(start, end, 0.5f, 2);
  EXPECT_FLOAT_EQ(half.x, 3);
  EXPECT_NEAR(half.y, 2, 1e-5f);
  const Vector3 done = Quenzo::EnemyAttackCharacterProjectile::ArcPoint(start, end, 1.4f, 2);
  EXPECT_FLOAT_EQ(done.x, 6);
  EXPECT_NEAR(done.y, 0, 1e-5f);
}

// 6 units at speed 3 take 2 seconds, so nothing may have happened at 1.9 and the hit must be in by
// 2.1. The callback and the loss of 7 health are checked on both sides of that moment.
TEST_F(SidekickTest, AProjectileSixUnitsAwayAtSpeedThreeStrikesAfterTwoSeconds) {
  auto& enemy = board->AddBrick<StunnableEnemy>({6, 0, 4}, 100);
  auto* go = engine::GameObject::Create("Shot");
  go->transform().SetPosition(enemy.transform().position() - Vector3(6, 0, 0));
  auto* shot = go->AddComponent<Quenzo::EnemyAttackCharacterProjectile>();
  bool done = false;
  shot->AttackWithDamage(enemy, 7, false, 3, 1, 0, [&] { done = true; });
  harness.StepSeconds(1.9f);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(enemy.Health(), 100);
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(enemy.Health(), 93);
}

}  // namespace
}  // namespace CombatTest
