/*
 * Drives enemy attacks in two settings: a whole board with one shipped enemy taking its turn, and
 * a bare scene with just a thrown object and its target. On the board, the first fixture puts the
 * shipped configuration in the catalogue, registers the templates and builds the section, then
 * runs a turn and takes the character's loss of health as the result. In the bare scene, objects
 * come from the pool and are launched directly, so that hop points, homing and landing can be
 * measured. Templates have to be registered before anything is built or spawned from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/CharacterProperties.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/attacks/ArcherShootBowAttack.h"
#include "enemies/attacks/AttackRules.h"
#include "enemies/attacks/CrabAttack.h"
#include "enemies/attacks/EnemyFlamethrowerFireAttack.h"
#include "enemies/attacks/ProjectileAttack.h"
#include "enemies/attacks/ProjectileAttackDamageable.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/LevelFixture.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "support/ShippedContent.h"
#include "support/battle/Content.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

// A 10 × 12 section (aiming row 5, front row 8) holding one enemy of a shipped kind, with
// the kind's shipped configuration, template and graph.
class ShippedAttacker : public LevelTest::LevelFixture {
 protected:
  // The new meta mode is a setting that outlives the fixture, so it is switched off here however
  // the test ended.
  void TearDown() override {
    CombatTest::SetNewMetaMode(false);
    LevelFixture::TearDown();
  }

  // Builds a section around one shipped enemy and returns it, or null when none came to stand
  // inside. The graph keeps its shipped name, as the configuration is used unaltered, while the
  // template name is new on each call. Two frames pass before the return, so the enemy has begun
  // to run.
  EnemyAnimated* Place(const std::string& id, engine::Vector3 cell, int level = 1) {
    static int counter = 0;
    const nlohmann::json config = Shipped("enemies/" + id + ".json");
    LevelTest::WriteContent("graphs/FSM-" + id, Shipped("graphs/FSM-" + id + ".json"));
    kind = EnemyConfig::FromJson(config);
    DamageablePrefab entry;
    entry.Prefab.name = "AttackTest-" + std::to_string(++counter);
    entry.EnemyConfig = kind;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
    LevelSectionData record = LevelTest::Record(10, 12);
    EnemyData data;
    data.ID = id;
    data.EnemyLevel = level;
    data.GridPosition = cell;
    record.EnemyData = {data};
    Build(record);
    const auto& inside = section->Enemies()->EnemiesInsideSection();
    auto* enemy = inside.empty() ? nullptr : inside[0]->GetComponent<EnemyAnimated>();
    harness.Step(2);
    return enemy;
  }

  // One enemy turn, until every enemy has let the turn go on.
  void EnemyTurn() {
    // A timed-out ASSERT leaves only this helper: the test is marked as failed, but the caller
    // goes on. References to enemies that are gone count as finished, so a killed enemy does not
    // block the wait.
    section->Enemies()->EnemyTurnStart();
    ASSERT_TRUE(harness.StepUntil(
        [&] {
          for (const auto& ref : section->Enemies()->EnemiesInsideSection())
            if (ref && ref->IsDoingSpecialRoutine()) return false;
          return true;
        },
        2000));
    // A turn can be let go before its last effect has arrived, so damage is read only after these
    // extra frames.
    harness.Step(30);
  }

  // The result is positive for a loss and 0 for a turn that did no harm. Tests set the health
  // first, so that no hit is cut short at zero.
  float DamageOfOneTurn() {
    const float before = character->Health();
    EnemyTurn();
    return before - character->Health();
  }

  // The placed enemy works from this same object, so a test can change it after Place and the next
  // attack goes by the change.
  std::shared_ptr<EnemyConfig> kind;
};

struct KindCase {
  const char* id;
  engine::Vector3 cell;
  float damage;
};

TEST_F(ShippedAttacker, EachKindHurtsTheCharacterOnItsTurnWithItsAttacksDamageAtLevelOne) {
  // Throws and shots reach from the back rows; the strikes and the flame from the attack zone.
  const std::vector<KindCase> cases = {
      {"frog", {4, 0, 10}, 5},            // a thrown gob: BaseAttack × 1.0
      {"archernew", {4, 0, 10}, 5},       // an arrow: BaseAttack × 1.0
      {"hider", {4, 0, 7}, 4},            // the tongue: its attack value
      {"skeleton-minion", {4, 0, 7}, 1},  // the jump strike: the level's multiplier alone
      {"borg", {4, 0, 7}, 10},            // the flame: a tenth of the character's 100
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EnemyAnimated* enemy = Place(c.id, c.cell);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->MainAttack(), nullptr);
    // Health is put back to 100 for each kind, which matters for the borg: its flame takes a tenth
    // of the character's health, so 10 holds only for 100.
    character->SetHealth(100, 100);
    EXPECT_FLOAT_EQ(DamageOfOneTurn(), c.damage);
    // After its turn it looks about and comes back to rest.
    EXPECT_TRUE(harness.StepUntil([&] { return enemy->BehaviourGraph()->ActiveStateName() == "Idle"; }, 600))
        << enemy->BehaviourGraph()->ActiveStateName();
    engine::Destroy(&section->gameObject());
    // The destroyed section needs frames to go before the next kind is placed on a new one.
    harness.Step(2);
  }
}

TEST_F(ShippedAttacker, TheDamageRowsFollowTheLevelTheNewMetaAndTheAlly) {
  EnemyAnimated* archer = Place("archernew", {4, 0, 10}, 3);
  ASSERT_NE(archer, nullptr);
  // Level 3 is two steps above the first, so the multiplier is 1 + 0.02 × 2 = 1.04, on a base of
  // 5.
  ThrowDamage board = ThrowDamageFor(*archer, 3);
  EXPECT_FLOAT_EQ(board.baseDamage, 5);
  EXPECT_FLOAT_EQ(board.multiplier, 1 + 0.02f * 2);  // the archer's shipped AttackPercentIncreasePerLevel
  EXPECT_FALSE(board.isCriticalHit);

  // In this mode the same archer at the same level has a base of 3, and the multiplier is that of
  // the card difficulty instead of 1.04. The mode is switched back before the ally's row is read.
  CombatTest::SetNewMetaMode(true);
  ThrowDamage newMeta = ThrowDamageFor(*archer, 3);
  EXPECT_FLOAT_EQ(newMeta.baseDamage, 3);
  EXPECT_FLOAT_EQ(newMeta.multiplier, CardDifficultyMultiplier());
  CombatTest::SetNewMetaMode(false);

  archer->_isFriend = true;
  const ThrowDamage ally = ThrowDamageFor(*archer, 3);
  // As an ally, the archer's base of 5 goes through the character's properties for the kind's
  // damage type. The multiplier is then a plain 1, so the level's 1.04 no longer counts.
  const auto expected = character->CharacterProperties()->GetDamageForDamageType(kind->DamageType, 5);
  EXPECT_FLOAT_EQ(ally.baseDamage, expected.first);
  EXPECT_FLOAT_EQ(ally.multiplier, 1);
}

TEST_F(ShippedAttacker, TheFlameBurnsOnceASweepAndNothingWhenItNeverFacesTheCharacter) {
  EnemyAnimated* borg = Place("borg", {4, 0, 7});
  ASSERT_NE(borg, nullptr);
  auto* flame = borg->GetComponent<EnemyFlamethrowerFireAttack>();
  ASSERT_NE(flame, nullptr);
  character->SetHealth(100, 100);
  // A loss of exactly 10 means that the sweep burnt once; a second touch in the same sweep would
  // have taken more.
  EXPECT_FLOAT_EQ(DamageOfOneTurn(), 10);
  EXPECT_TRUE(flame->HasHit());

  // Far to the side the enemy never looks straight at the character while it sweeps.
  character->transform().SetPosition({-40, 0, 30});
  character->SetHealth(100, 100);
  EXPECT_FLOAT_EQ(DamageOfOneTurn(), 0);
  // The flag was true after the turn before, so reading false here also shows that a new sweep
  // starts with it cleared.
  EXPECT_FALSE(flame->HasHit());

  // A tenth of 9 is no whole point of damage.
  character->transform().SetPosition({4.5f, 0, 1});
  // 9 / 10 = 0.9 comes to no damage, yet HasHit is true: the flag tells that the flame reached the
  // character, not that it hurt.
  character->SetHealth(9, 9);
  EXPECT_FLOAT_EQ(DamageOfOneTurn(), 0);
  EXPECT_TRUE(flame->HasHit());
}

TEST_F(ShippedAttacker, TheArcherTakesOneArrowAtATimeAndLoosesItFromItsHand) {
  EnemyAnimated* archer = Place("archernew", {4, 0, 10});
  ASSERT_NE(archer, nullptr);
  auto* bow = archer->GetComponent<ArcherShootBowAttack>();
  ASSERT_NE(bow, nullptr);
  bow->TakeArrow();
  ASSERT_NE(bow->Projectile(), nullptr);
  // Clearing the log makes sure that the error checked below comes from the second take.
  harness.log().Clear();
  bow->TakeArrow();
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Cant take arrow"));
  character->SetHealth(100, 100);
  // The load clip's own take finds the arrow held and says so; the held one is loosed.
  EXPECT_FLOAT_EQ(DamageOfOneTurn(), 5);
  // The hand is empty once the arrow is loosed, so the next turn can take a new one.
  EXPECT_EQ(bow->Projectile(), nullptr);
}

TEST_F(ShippedAttacker, AThrowWithoutATemplateSaysSoAndEndsWithoutAttacking) {
  EnemyAnimated* frog = Place("frog", {4, 0, 10});
  ASSERT_NE(frog, nullptr);
  // Dropped after the enemy is placed, so the lack is met only when the throw begins. The turn
  // still has to end by itself, or EnemyTurn would run into its limit.
  kind->ProjectileAttackParamaters.reset();
  character->SetHealth(100, 100);
  EXPECT_FLOAT_EQ(DamageOfOneTurn(), 0);
  EXPECT_TRUE(
      harness.log().Contains("Enemy config projectile attack parameter prefab is null on this config... Exiting "
                             "projectile attack routineFrog"));
  EXPECT_TRUE(harness.StepUntil([&] { return frog->BehaviourGraph()->ActiveStateName() == "Idle"; }, 600))
      << frog->BehaviourGraph()->ActiveStateName();
}

// The gob flies on its own: a frog gone while it flies does not take the landing with it.
TEST_F(ShippedAttacker, AThrowWhoseThrowerIsGoneInFlightStillLandsAndHurts) {
  EnemyAnimated* frog = Place("frog", {4, 0, 10});
  ASSERT_NE(frog, nullptr);
  ASSERT_TRUE(kind->ProjectileAttackParamaters);
  // Switched on so that the landing is also tried with this option while the thrower no longer
  // exists.
  kind->ProjectileAttackParamaters->CreatesAreaStateEffector = true;
  character->SetHealth(100, 100);
  // Finds a thrown object that is in the middle of its flight; ones that exist but are not flying
  // are passed over.
  auto inFlight = [] {
    for (auto* thrown : engine::GameObject::FindObjectsOfType<ProjectileAttackDamageable>())
      if (thrown->IsDoingRoutine()) return thrown;
    return static_cast<ProjectileAttackDamageable*>(nullptr);
  };
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return inFlight() != nullptr; }, 600));
  // A Ref is used because the object may go away while the test waits, and the wait below counts
  // that as landed too.
  engine::Ref<ProjectileAttackDamageable> thrown(inFlight());
  engine::Destroy(&frog->gameObject());
  ASSERT_TRUE(harness.StepUntil([&] { return !thrown || !thrown->IsDoingRoutine(); }, 600));
  harness.Step(30);
  // 100 − 5: the landing does the same damage as with a living thrower.
  EXPECT_FLOAT_EQ(character->Health(), 95);
}

// ---------------------------------------------------------------- the thrown object

class ThrownObject : public ::testing::Test {
 protected:
  void SetUp() override { RegisterThrownObjectTemplates(); }

  ProjectileAttackDamageable& Spawn(engine::Vector3 at) {
    auto* go = engine::ObjectPool::Instance().Spawn("Frog-Spit", at, engine::Quaternion::identity);
    return *go->GetComponent<ProjectileAttackDamageable>();
  }

  Damageable& Target(engine::Vector3 at, int health = 50) {
    auto* go = engine::GameObject::Create("Target");
    go->transform().SetPosition(at);
    auto* d = go->AddComponent<Damageable>();
    d->SetHealth(static_cast<float>(health), health);
    return *d;
  }

  engine::testing::Harness harness;
};

// The fractions are parts of the length, in the order in which LandablePoints holds the points.
struct HopCase {
  float length;
  std::vector<float> fractions;
};

TEST_F(ThrownObject, HopsOverOpenGroundAreSixUnitsApartAndNoneForSixOrLess) {
  const std::vector<HopCase> cases = {
      {14, {2.0f / 3, 1.0f / 3}},  // reversed: the far hop first
      {7, {0.5f}},
      {6, {}},
      {3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    ProjectileAttackDamageable& thrown = Spawn({0, 1, 0});
    // Over 14 units two points split the way into thirds, at 9.33 and 4.67; over 7 there is one at
    // 3.5. A length of exactly 6 still counts as a single flight. The points lie at y 0.5 although
    // both ends are at 1.
    thrown.BuildHopPoints({0, 1, 0}, {0, 1, c.length});
    ASSERT_EQ(thrown.LandablePoints().size(), c.fractions.size());
    for (std::size_t i = 0; i < c.fractions.size(); ++i) {
      EXPECT_NEAR(thrown.LandablePoints()[i].z, c.length * c.fractions[i], 1e-4f);
      EXPECT_FLOAT_EQ(thrown.LandablePoints()[i].y, 0.5f);
    }
  }
}

TEST_F(ThrownObject, HitsInTheWayGiveMidpointsSkippingThoseWithinTwoOfTheLastAndFlyFarthestFirst) {
  // Posts on the line at z = 4, 5 (within 2 of the post before: skipped) and 9.
  for (float z : {4.0f, 5.0f, 9.0f}) {
    auto* post = engine::GameObject::Create("Post");
    post->transform().SetPosition({0, 0.5f, z});
    // Each post is 0.1 deep, so its near face is 0.05 before its centre: the post at 4 is hit at
    // 3.95. The one at 5 is hit at 4.95, only 1 further on, and is left out. The next midpoint is
    // therefore measured from 3.95 and not from 4.95, which would give 6.95.
    post->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0.1f});
  }
  ProjectileAttackDamageable& thrown = Spawn({0, 1, 0});
  thrown.BuildHopPoints({0, 1, 0}, {0, 1, 12});
  ASSERT_EQ(thrown.LandablePoints().size(), 2u);
  // Hit faces at z 3.95 and 8.95: midpoints 1.975 and 6.45, the second flown first.
  EXPECT_NEAR(thrown.LandablePoints()[0].z, (3.95f + 8.95f) / 2, 1e-3f);
  EXPECT_NEAR(thrown.LandablePoints()[1].z, 3.95f / 2, 1e-3f);
}

TEST_F(ThrownObject, ABounceHurtsOnceAtTheEndAndEveryLandingStopsTheSpin) {
  ProjectileAttackParamaters parameters;
  parameters.Read({{"AttackType", "Bounce"}, {"ProjectileSpeed", 20}, {"LocalRotation", {360, 0, 0}}});
  // The second flight may get the first one's object back from the pool, so anything left over
  // from the first would show up in it.
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    ProjectileAttackDamageable& thrown = Spawn({0, 1, 0});
    Damageable& target = Target({0, 0, 14});
    thrown.InitialiseAndAttackDamageable(target, 5, 1.5f, false, parameters);
    EXPECT_TRUE(thrown.IsSpinning());
    EXPECT_TRUE(thrown.IsDoingRoutine());
    ASSERT_TRUE(harness.StepUntil([&] { return !thrown.IsDoingRoutine(); }, 600));
    // 5 × 1.5 = 7.5 is taken once, though the way of 14 units has two hops before the end; damage
    // at each landing would come to 22.5.
    EXPECT_FLOAT_EQ(target.Health(), 50 - 7.5f);
    EXPECT_FALSE(thrown.IsSpinning());
    harness.Step(30);
  }
}

TEST_F(ThrownObject, AnArcHomesOnItsTargetAndOneWhoseTargetIsGoneLandsWhereItWasLastSeen) {
  ProjectileAttackParamaters parameters;
  parameters.Read({{"AttackType", "Airbourne"}, {"ProjectileSpeed", 10}, {"LocalRotation", {90, 0, 0}}});
  ProjectileAttackDamageable& thrown = Spawn({0, 1, 0});
  Damageable& target = Target({0, 0, 8});
  thrown.InitialiseAndAttackDamageable(target, 5, 1, false, parameters);
  harness.Step(5);
  // Moved while the object is in the air. Landing at x 3 with the damage done shows that the
  // flight follows the target and not the place aimed at first.
  target.transform().SetPosition({3, 0, 8});
  ASSERT_TRUE(harness.StepUntil([&] { return !thrown.IsDoingRoutine(); }, 600));
  EXPECT_FLOAT_EQ(target.Health(), 45);
  EXPECT_NEAR(thrown.transform().position().x, 3, 1e-3f);
  EXPECT_FALSE(thrown.IsSpinning());
  harness.Step(30);

  ProjectileAttackDamageable& again = Spawn({0, 1, 0});
  Damageable& doomed = Target({0, 0, 8});
  again.InitialiseAndAttackDamageable(doomed, 5, 1, false, parameters);
  harness.Step(5);
  doomed.transform().SetPosition({-2, 0, 8});
  // This frame lets the flight see the target at x −2 before it is destroyed; without it, the last
  // place seen would still be x 0.
  harness.Step(1);
  engine::Destroy(&doomed.gameObject());
  ASSERT_TRUE(harness.StepUntil([&] { return !again.IsDoingRoutine(); }, 600));
  EXPECT_NEAR(again.transform().position().x, -2, 0.05f);
  EXPECT_NEAR(again.transform().position().z, 8, 0.05f);
}

}  // namespace
