/*
 * Exercises enemies on a small board: their health, stuns, turns, walking, falling, death, shields
 * and the events their behaviour graph hears. A fixture holds one enemy config that a test may
 * change first; BuildWith then registers it as a fresh template and builds a section from the
 * records, and the test steps the harness and reads the enemies back from the section. Two derived
 * fixtures swap in a shielded body and a graph whose state names the last event heard. Config
 * changes have to come before BuildWith, since that call registers the template from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Projectile.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/QuestConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/GraphActions.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "level/LevelFixture.h"
#include "level/generation/Level.h"
#include "level/sections/LevelSectionEnemies.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;

namespace {

// A section with enemies of a test kind, created from their records as the level does.
class EnemyOnBoard : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // The shipped plain graph, under the test kind's own name.
    const auto shipped = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / "graphs/FSM-borg.json");
    ASSERT_TRUE(shipped.has_value());
    LevelTest::WriteContent("graphs/FSM-grunt", nlohmann::json::parse(*shipped));
    // A new config for each test, so a change to one leaves the others alone. Its numbers feed the
    // expected values: health 8 plus 3 a level, attack 4 with half as much again for each level
    // above the first.
    kind = std::make_shared<EnemyConfig>();
    kind->ID = "grunt";
    kind->Name = "Grunt";
    kind->BaseHealth = 8;
    kind->HealthIncreasePerLevel = 3;
    kind->BaseAttack = 4;
    kind->AttackPercentIncreasePerLevel = 0.5f;
    kind->DefaultFSMPrefab.name = "FSM-grunt";
  }

  // Registers the kind under a template name of its own, so every test sees its own settings.
  void RegisterKind() {
    // Static, so the number keeps growing from test to test within the process and no template
    // name comes up twice.
    static int counter = 0;
    DamageablePrefab entry;
    entry.Prefab.name = "EnemyTest-" + std::to_string(++counter);
    entry.EnemyConfig = kind;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    // At the front, the newest entry is met before older ones with the same ID, and a test can
    // reach it as AllEnemies[0].
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
  }

  static EnemyData At(engine::Vector3 cell, int level = 1) {
    EnemyData data;
    data.ID = "grunt";
    data.EnemyLevel = level;
    data.GridPosition = cell;
    return data;
  }

  // Builds a 6 × 12 section (aiming row 5, zone depth 3: row 8 is the front) with the records.
  LevelSection& BuildWith(const std::vector<EnemyData>& enemies, const std::vector<BrickData>& bricks = {}) {
    RegisterKind();
    LevelSectionData record = LevelTest::Record(6, 12);
    record.EnemyData = enemies;
    record.BrickData = bricks;
    return Build(record);
  }

  // Gives null for an index past the end, for an enemy that no longer exists and for one that
  // isn't an EnemyAnimated.
  EnemyAnimated* EnemyAt(std::size_t index) const {
    const auto& inside = section->Enemies()->EnemiesInsideSection();
    return index < inside.size() ? dynamic_cast<EnemyAnimated*>(inside[index].Get()) : nullptr;
  }

  // Runs one enemy turn's start and lets the enemies act.
  void EnemyTurn() {
    // The wait ends when no existing enemy reports a special routine, which also holds at once if
    // none started one; its result is dropped, so tests judge the turn by what it changed.
    section->Enemies()->EnemyTurnStart();
    harness.StepUntil([&] {
      for (const auto& ref : section->Enemies()->EnemiesInsideSection())
        if (ref && ref->IsDoingSpecialRoutine()) return false;
      return true;
    });
  }

  std::shared_ptr<EnemyConfig> kind;
};

TEST_F(EnemyOnBoard, HealthComesFromTheKindForTheRecordsLevel) {
  struct Case {
    int level;
    int health;
  };
  // Health is 8 + 3 × (level − 1): level 2 gives 11 and level 4 gives 8 + 9 = 17.
  for (const Case& c : {Case{1, 8}, Case{2, 11}, Case{4, 17}}) {
    SCOPED_TRACE(c.level);
    BuildWith({At({2, 0, 10}, c.level)});
    EnemyAnimated* enemy = EnemyAt(0);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->StartingHealth(), c.health);
    EXPECT_FLOAT_EQ(enemy->Health(), static_cast<float>(c.health));
    EXPECT_TRUE(enemy->IsReady());
    EXPECT_EQ(enemy->Name(), "Grunt");
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(EnemyOnBoard, StandsOnTheFloorOfItsRecordsCell) {
  BuildWith({At({3, 0, 9})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(3, 0, 9));
  // Cells are centred on whole numbers, so the floor of height 0 lies half a unit lower.
  EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, -0.5f);
  EXPECT_EQ(enemy->gameObject().layer(), engine::LayerMask::NameToLayer("AI"));
  ASSERT_NE(enemy->BehaviourGraph(), nullptr);
  harness.Step(2);
  // Ready, it lies down until the battle begins.
  EXPECT_EQ(enemy->BehaviourGraph()->ActiveStateName(), "Asleep");
}

TEST_F(EnemyOnBoard, SurvivedHitStunsAndCreditsTheDamageKillingHitCreditsWhatWasLeft) {
  BuildWith({At({1, 0, 10}), At({4, 0, 10})});
  EnemyAnimated* hurt = EnemyAt(0);
  EnemyAnimated* killed = EnemyAt(1);
  ASSERT_TRUE(hurt && killed);
  auto* projectiles = character->CharacterProjectiles();
  projectiles->ResetProjectileDamageDelt();
  // AddDamage returns what was really taken: all 6 from the first enemy, but 8 of the 15 from the
  // second, which had no more to lose. The turn's tally is then 6 + 8 = 14.
  EXPECT_FLOAT_EQ(hurt->AddDamage(6, DamageType::Standard, std::nullopt, false), 6);
  EXPECT_TRUE(hurt->Alive());
  EXPECT_TRUE(hurt->IsStunned());
  EXPECT_FLOAT_EQ(killed->AddDamage(15, DamageType::Standard, std::nullopt, false), 8);
  EXPECT_FALSE(killed->Alive());
  EXPECT_FALSE(killed->IsStunned());
  EXPECT_FLOAT_EQ(projectiles->DamageDeltThisTurn(), 14);
  // The stun wears off by itself, or at the next turn start.
  harness.StepSeconds(1.2f);
  EXPECT_FALSE(hurt->IsStunned());
}

// A stun ended at turn start takes its routine with it, so it never cuts a later stun short.
TEST_F(EnemyOnBoard, AStunEndedAtTurnStartNeverCutsALaterStunShort) {
  BuildWith({At({2, 0, 11})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  harness.Step(2);
  enemy->AddDamage(1, DamageType::Standard, std::nullopt, false);
  ASSERT_TRUE(enemy->IsStunned());
  // Timeline from the first hit: the turn start ends the stun at 0.5 s, the second hit lands at
  // 0.7 s, the enemy is still stunned at 1.3 s and free at 1.9 s. A leftover routine of the first
  // stun would have cleared the flag before 1.3 s.
  harness.StepSeconds(0.5f);
  enemy->EnemyTurnStart();
  EXPECT_FALSE(enemy->IsStunned());
  harness.StepSeconds(0.2f);
  enemy->AddDamage(1, DamageType::Standard, std::nullopt, false);
  ASSERT_TRUE(enemy->IsStunned());
  // Past the end of the first stun, within the second.
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(enemy->IsStunned());
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(enemy->IsStunned());
}

TEST_F(EnemyOnBoard, KilledEnemyFadesAwayAndTheBattleCountsItDone) {
  BuildWith({At({2, 0, 10}), At({3, 0, 10})});
  EnemyAnimated* first = EnemyAt(0);
  EnemyAnimated* second = EnemyAt(1);
  ASSERT_TRUE(first && second);
  first->Kill();
  EXPECT_FALSE(section->CompleteCheck());
  EXPECT_EQ(first->BehaviourGraph()->ActiveStateName(), "Dead");
  second->AddDamage(100, DamageType::Standard, std::nullopt, false);
  // The battle is complete while both bodies are still on the board; fading is waited for
  // afterwards and has no say in it.
  EXPECT_TRUE(section->CompleteCheck());
  harness.StepSeconds(1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
}

// However often the fade-away is asked for, the body leaves once and every completion runs once.
TEST_F(EnemyOnBoard, TheFadeAwayRemovesTheEnemyOnceAndRunsEachCompletionOnce) {
  BuildWith({At({2, 0, 10})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  harness.Step(2);
  int first = 0, second = 0, late = 0;
  // The second and third calls arrive while the first fade is running. Each callback is kept and
  // run once, and a null one is accepted.
  enemy->FadeAwayBody([&] { ++first; });
  enemy->FadeAwayBody([&] { ++second; });
  enemy->FadeAwayBody(nullptr);
  harness.StepSeconds(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  // The body is already gone here, yet the caller still gets its answer; code that waits on the
  // completion would hang otherwise.
  enemy->FadeAwayBody([&] { ++late; });
  harness.StepSeconds(1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(first, 1);
}

TEST_F(EnemyOnBoard, EnemyWaitingBeyondTheFarEdgeKeepsTheBattleOpen) {
  // A section 12 deep has rows 0 to 11, so row 12 lies just outside. The enemy is kept in the
  // outside list with its collider off, and still counts as one to beat.
  BuildWith({At({2, 0, 12})});
  ASSERT_TRUE(section->Enemies()->EnemiesInsideSection().empty());
  ASSERT_EQ(section->Enemies()->EnemiesOutsideSection().size(), 1u);
  Hittable* waiting = section->Enemies()->EnemiesOutsideSection()[0].Get();
  EXPECT_TRUE(waiting->IsOutsideSection());
  EXPECT_FALSE(waiting->Collider()->enabled());
  EXPECT_FALSE(section->CompleteCheck());
}

TEST_F(EnemyOnBoard, BallFiredAtTheEnemyHurtsItAndKillsIt) {
  BuildWith({At({2, 0, 9})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EquipBalls(1);
  enemy->SetHealth(2, 8);
  const engine::Vector3 from(2, 0, 4);
  // An enemy's position is at its feet, half a unit below the middle of its cell; adding 0.5 aims
  // at the middle and keeps the flight level with the start height of 0.
  Projectile& ball = Fire(from, (enemy->transform().position() + engine::Vector3(0, 0.5f, 0) - from).Normalized());
  (void)ball;
  ASSERT_TRUE(harness.StepUntil([&] { return !enemy->Alive(); }, 600));
  EXPECT_TRUE(section->CompleteCheck());
}

TEST_F(EnemyOnBoard, InTheAttackZoneItStrikesTheCharacterForItsLevelsAttack) {
  // Row 7 is nearer than the front row, 8, and so within the attack zone; level 3 makes the attack
  // differ from the base value of 4.
  BuildWith({At({2, 0, 7}, 3)});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  harness.Step(2);
  const float before = character->Health();
  section->Enemies()->EnemyTurnStart();
  EXPECT_TRUE(enemy->IsDoingSpecialRoutine());
  // This sends the turn start a second time while the enemy is still busy with the first. The loss
  // of exactly 8 shows that the repeat adds no second strike.
  EnemyTurn();
  // (1 + 0.5 × 2) × 4
  EXPECT_FLOAT_EQ(before - character->Health(), 8);
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(2, 0, 7));
  EXPECT_TRUE(harness.StepUntil([&] { return enemy->BehaviourGraph()->ActiveStateName() == "Idle"; }, 600))
      << enemy->BehaviourGraph()->ActiveStateName();
}

TEST_F(EnemyOnBoard, FurtherBackItWalksOneRowNearerUpToTheFrontRowUnlessBlockedStationaryOrBearingAStack) {
  EnemyData stationary = At({4, 0, 11});
  stationary.IsStationary = true;
  // One brick stands on row 10 right in front of the second enemy, the other lies on top of the
  // fourth. The first enemy has a free way and the third is held by its own flag.
  BuildWith({At({1, 0, 11}), At({3, 0, 11}), stationary, At({5, 0, 11})},
            {LevelTest::BrickRecord("fixed", 3, 0, 10), LevelTest::BrickRecord("fixed", 5, 1, 11)});
  EnemyAnimated* walker = EnemyAt(0);
  EnemyAnimated* blocked = EnemyAt(1);
  EnemyAnimated* still = EnemyAt(2);
  EnemyAnimated* bearer = EnemyAt(3);
  ASSERT_TRUE(walker && blocked && still && bearer);
  harness.Step(2);
  const float before = character->Health();
  EnemyTurn();
  EXPECT_EQ(walker->GridPosition(), engine::Vector3Int(1, 0, 10));
  EXPECT_FLOAT_EQ(walker->transform().localPosition().y, -0.5f);
  EXPECT_EQ(blocked->GridPosition(), engine::Vector3Int(3, 0, 11));
  EXPECT_EQ(still->GridPosition(), engine::Vector3Int(4, 0, 11));
  // A brick stacked on it would be left hanging.
  EXPECT_EQ(bearer->GridPosition(), engine::Vector3Int(5, 0, 11));
  EXPECT_FLOAT_EQ(character->Health(), before);
  // The walker goes from 11 to 10, 9 and 8 in three turns, one row each, and the fourth turn
  // leaves it there.
  EnemyTurn();
  EnemyTurn();
  EXPECT_EQ(walker->GridPosition(), engine::Vector3Int(1, 0, 8));
  // It never walks itself into the attack zone, so it strikes nobody from there.
  EnemyTurn();
  EXPECT_EQ(walker->GridPosition(), engine::Vector3Int(1, 0, 8));
  EXPECT_FLOAT_EQ(character->Health(), before);
}

// A hider takes the bricks set on it as its own load; were the load to hold it in place, one
// made in the back corner would stand there all battle out of the balls' way.
TEST_F(EnemyOnBoard, AnEnemyCarryingItsOwnStackWalksNearerAndTheStackComesAlong) {
  EnemyData bearer = At({0, 0, 11});
  bearer.TakeOwnershipOfDamagablesAbove = true;
  BuildWith({bearer}, {LevelTest::BrickRecord("fixed", 0, 1, 11), LevelTest::BrickRecord("fixed", 0, 2, 11)});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  // As the level does once its sections stand.
  section->Enemies()->StartRoutine(section->Enemies()->CheckForCarriedDamageable());
  harness.Step(30);
  ASSERT_EQ(enemy->CarriedDamageables().size(), 2u);
  // Kept as pointers before the walk, so the same two bricks are checked at their new cells. Index
  // 0 is the lower one, at height 1.
  std::vector<Hittable*> load;
  for (const auto& ref : enemy->CarriedDamageables()) load.push_back(ref.Get());
  EnemyTurn();
  harness.StepSeconds(1);
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(0, 0, 10));
  ASSERT_TRUE(load[0] && load[1]);
  EXPECT_EQ(load[0]->GridPosition(), engine::Vector3Int(0, 1, 10));
  EXPECT_EQ(load[1]->GridPosition(), engine::Vector3Int(0, 2, 10));
  EXPECT_EQ(BrickAt(0, 1, 11), nullptr);
  EnemyTurn();
  EnemyTurn();
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(0, 0, 8));
  EXPECT_EQ(load[1]->GridPosition(), engine::Vector3Int(0, 2, 8));
}

TEST_F(EnemyOnBoard, StandingOnABrickItFallsWhenTheBrickBreaks) {
  BuildWith({At({2, 1, 10})}, {LevelTest::BrickRecord("standard", 2, 0, 10, 10)});
  EnemyAnimated* enemy = EnemyAt(0);
  Brick* under = BrickAt(2, 0, 10);
  ASSERT_TRUE(enemy && under);
  harness.Step(2);
  // Its bounds are its cell: the board's fall rule reads them.
  EXPECT_EQ(enemy->DamageableBounds().position, engine::Vector3Int(2, 1, 10));
  under->AddDamage(50, DamageType::Standard, std::nullopt, false);
  ASSERT_FALSE(under->Alive());
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, -0.5f);
  EXPECT_EQ(enemy->DamageableBounds().position, engine::Vector3Int(2, 0, 10));
}

TEST_F(EnemyOnBoard, LeftAboveTheGroundWithNothingBeneathItStepsDownOnItsTurn) {
  // As generation may leave it: on a cell whose brick never came.
  BuildWith({At({2, 1, 11})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  harness.Step(2);
  // Two frames on, it still hangs at the floor of height 1 (1 − 0.5); the drop is part of its
  // turn, not of being placed.
  EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, 0.5f);
  EnemyTurn();
  EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, -0.5f);
  EXPECT_EQ(enemy->DamageableBounds().position.y, 0);
}

TEST_F(EnemyOnBoard, DeadEnemyHearsNoTurn) {
  BuildWith({At({2, 0, 7})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  harness.Step(2);
  enemy->Kill();
  const float before = character->Health();
  // Called on the enemy itself rather than through the section, so the refusal has to come from
  // the enemy. Row 7 is in the attack zone, where a live one would strike.
  enemy->EnemyTurnStart();
  EXPECT_FALSE(enemy->IsDoingSpecialRoutine());
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(character->Health(), before);
}

// The shipped plain graph's states run the registered actions its file names.
TEST_F(EnemyOnBoard, ThePlainGraphsStatesRunTheRegisteredActionsItsFileNames) {
  BuildWith({At({2, 0, 9})});
  platform::BehaviourGraph* graph = EnemyAt(0)->BehaviourGraph();
  ASSERT_NE(graph, nullptr);
  // Takes only states the file has, since FindState's result is used as an index as it is. The
  // order of the names is the order in which the asset lists the actions, and the comparisons
  // below depend on it.
  auto names = [&](const char* state) {
    std::vector<std::string> out;
    for (const auto& a : graph->Asset()->States()[static_cast<std::size_t>(graph->Asset()->FindState(state))].actions)
      out.push_back(a.type);
    return out;
  };
  EXPECT_EQ(names("WaitForEnemyReady"), std::vector<std::string>{"WaitForEnemyReady"});
  EXPECT_EQ(names("Idle"), std::vector<std::string>{});
  EXPECT_EQ(names("EnemyTurn"), (std::vector<std::string>{"BeginSpecialRoutine", "StrikeOrStepNearer"}));
  EXPECT_EQ(names("Dead"), (std::vector<std::string>{"EndSpecialRoutine", "EnableRagdoll", "PlayDeathAnimation"}));
  // Goes over all states of the file, including those not named above, so a new action without a
  // registration fails here with its name.
  for (const auto& state : graph->Asset()->States())
    for (const auto& action : state.actions) EXPECT_TRUE(GraphActions().Contains(action.type)) << action.type;
}

struct KindMark : engine::Component {};

// The catalogue's id picks the kind that builds the template; an id with no kind gets the
// plain body and a warning naming it.
TEST_F(EnemyOnBoard, TheTemplateIsBuiltByTheKindRegisteredForItsIdElseAsThePlainEnemy) {
  if (!EnemyKinds().Contains("grunt-marked"))
    EnemyKinds().Add("grunt-marked", [](engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
      BuildPlainEnemy(go, config);
      go.AddComponent<KindMark>();
    });
  kind->ID = "grunt-marked";
  EnemyData marked = At({2, 0, 9});
  marked.ID = "grunt-marked";
  // Opened before BuildWith, because the warning about a missing kind would be logged while the
  // templates are registered.
  engine::LogCapture quiet;
  BuildWith({marked});
  ASSERT_NE(EnemyAt(0), nullptr);
  EXPECT_NE(EnemyAt(0)->GetComponent<KindMark>(), nullptr);
  EXPECT_FALSE(quiet.Contains("No enemy kind")) << quiet.Dump();
  engine::DestroyImmediate(&section->gameObject());

  // A copy, because the catalogue entry of the first half shares the old config; changing its ID
  // in place would rename that entry as well.
  kind = std::make_shared<EnemyConfig>(*kind);
  kind->ID = "grunt";
  engine::LogCapture log;
  BuildWith({At({2, 0, 9})});
  ASSERT_NE(EnemyAt(0), nullptr);
  EXPECT_EQ(EnemyAt(0)->GetComponent<KindMark>(), nullptr);
  EXPECT_TRUE(log.Contains("[EnemyTemplates] No enemy kind 'grunt' is registered")) << log.Dump();
  EXPECT_TRUE(EnemyAt(0)->IsReady());
}

TEST_F(EnemyOnBoard, KindWithoutAGraphLivesWithoutBehaviour) {
  kind->DefaultFSMPrefab.name.clear();
  BuildWith({At({2, 0, 7})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->BehaviourGraph(), nullptr);
  harness.Step(2);
  const float before = character->Health();
  EnemyTurn();
  EXPECT_FLOAT_EQ(character->Health(), before);
  enemy->Kill();
  EXPECT_TRUE(section->CompleteCheck());
}

// A graph file that names an action nobody registered is refused once, naming the file and the
// entry; its enemies live without behaviour and still die.
TEST_F(EnemyOnBoard, AKindWhoseGraphFileIsBrokenLogsItAndLivesWithoutBehaviour) {
  LevelTest::WriteContent(
      "graphs/FSM-grunt-broken",
      {{"start", "Idle"}, {"states", {{{"name", "Idle"}, {"actions", {{{"action", "NoSuchAction"}}}}}}}});
  kind->DefaultFSMPrefab.name = "FSM-grunt-broken";
  engine::LogCapture log;
  BuildWith({At({2, 0, 7}), At({3, 0, 7})});
  const auto count = [&](const char* fragment) {
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [&](const engine::LogLine& line) { return line.text.find(fragment) != std::string::npos; });
  };
  EXPECT_EQ(count("FSM-grunt-broken.json"), 1) << "the file is read once";
  // The file's refusal is logged once for the kind, but each of the two enemies reports that it
  // has no graph.
  EXPECT_EQ(count("Not FSM found for enemy"), 2) << log.Dump();
  EXPECT_TRUE(
      log.Contains("FSM-grunt-broken.json: states[0] 'Idle' actions[0] 'NoSuchAction': no action is "
                   "registered under that name"))
      << log.Dump();
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->BehaviourGraph(), nullptr);
  const float before = character->Health();
  EnemyTurn();
  EXPECT_FLOAT_EQ(character->Health(), before);
  enemy->Kill();
  EnemyAt(1)->Kill();
  EXPECT_TRUE(section->CompleteCheck());
}

}  // namespace

namespace {

TEST_F(EnemyOnBoard, LootThatNoResourceHasIsReportedAtPlacementAndAtDeath) {
  EnemyData looter = At({2, 0, 9});
  looter.DropsResource = true;
  looter.ResourceCountToDrop = 1;
  looter.DropResourceID = "no-such-item";
  engine::LogCapture log;
  BuildWith({looter});
  // The error comes up while the level is being built, yet the enemy is placed all the same; the
  // death below reports the ID again and the battle can still be won.
  EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                      "LevelConstructor: Could not find the ResourceConfig with the ID 'no-such-item'"))
      << log.Dump();
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  character->AddDamage(10, DamageType::Standard, std::nullopt, false);
  enemy->Kill();
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Unknown resource id to drop 'no-such-item'")) << log.Dump();
  EXPECT_TRUE(section->CompleteCheck());
}

}  // namespace

namespace {

// A ball meeting the round body on its front corner goes back as off a brick's face, not
// along the row (where it would bounce between the side walls for ever).
TEST_F(EnemyOnBoard, BallBouncesOffTheFaceOfTheEnemysCell) {
  BuildWith({At({2, 0, 9})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EquipBalls(1);
  Projectile* ball = character->CharacterBackPack()->ProjectileStack()->GetAndRemoveLowestProjectile();
  ASSERT_NE(ball, nullptr);
  struct Case {
    engine::Vector3 direction, normal, expected;
  };
  const engine::Vector3 corner = engine::Vector3(-0.8f, 0, -0.6f);
  // Mirroring (0, 0, 1) at the corner normal would give (-0.96, 0, 0.28), nearly along the row;
  // with no sideways motion the front face is used and the ball comes straight back. In the second
  // case the ball moves sideways and the normal leans more to x (0.8 against 0.6), so x is turned
  // round. The third meets the front face squarely and turns z.
  for (const Case& c : {Case{{0, 0, 1}, corner, {0, 0, -1}},
                        Case{engine::Vector3(0.6f, 0, 0.8f), corner, engine::Vector3(-0.6f, 0, 0.8f)},
                        Case{engine::Vector3(0.6f, 0, 0.8f), {0, 0, -1}, engine::Vector3(0.6f, 0, -0.8f)}}) {
    BounceData record;
    enemy->GetBounceData(record, *ball, enemy->Position(), c.direction, c.normal, false);
    EXPECT_TRUE(record.MadeBounce);
    EXPECT_NEAR(record.BounceDirection.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(record.BounceDirection.z, c.expected.z, 1e-4f);
  }
}

}  // namespace

namespace {

// The shielded kind of the tests: the plain body with a shield prop, facing the player.
class ShieldedEnemy : public EnemyOnBoard {
 protected:
  void SetUp() override {
    EnemyOnBoard::SetUp();
    if (!EnemyKinds().Contains("grunt-shielded"))
      EnemyKinds().Add("grunt-shielded", [](engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
        EnemyBodyStyle style;
        style.shield = true;
        BuildStyledEnemy(go, config, style);
      });
    kind->ID = "grunt-shielded";
    quest = std::make_shared<QuestConfig>();
    // Sets the shield's health: three tenths of 100 is the 30 that the ball and board tests count
    // with.
    quest->BossHealth = 100;
  }
  EnemyData Facing(engine::Vector3 cell) {
    EnemyData data = At(cell);
    data.ID = "grunt-shielded";
    // Half a turn about the vertical axis, so the shield points toward the lower rows, where the
    // balls come from.
    data.Rotation = {0, 180, 0};
    return data;
  }
  // A board counts as attached while its body is kinematic; a thrown one is left to the physics. A
  // destroyed board counts as off.
  static std::vector<bool> Attached(const EnemyShield& shield) {
    std::vector<bool> out;
    for (const auto& board : shield._frontBoards) out.push_back(board.Get() && board->isKinematic());
    return out;
  }
};

TEST_F(ShieldedEnemy, ItsShieldTakesAThirdOfTheQuestsBossHealth) {
  BuildWith({Facing({2, 0, 9})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(enemy->_enemyShield.Get(), nullptr);
  EXPECT_FLOAT_EQ(enemy->_enemyShield->Health(), 30);
  EXPECT_TRUE(enemy->IsShieldAlive());
  EXPECT_EQ(enemy->Shield(), enemy->_enemyShield.Get());
}

// A real ball meets the shield first: the shield is hurt, the enemy is not, and nothing is
// credited to the turn or stuns the enemy.
TEST_F(ShieldedEnemy, ABallMeetingTheShieldHurtsTheShieldNotTheEnemy) {
  BuildWith({Facing({2, 0, 9})});
  EnemyAnimated* enemy = EnemyAt(0);
  ASSERT_NE(enemy, nullptr);
  EnemyShield* shield = enemy->_enemyShield.Get();
  ASSERT_NE(shield, nullptr);
  EquipBalls(1);
  auto* projectiles = character->CharacterProjectiles();
  projectiles->ResetProjectileDamageDelt();
  const engine::Vector3 from(2, 0.5f, 4);
  Fire(from, (shield->transform().position() - from).Normalized());
  ASSERT_TRUE(harness.StepUntil([&] { return shield->Health() < 30; }, 600)) << harness.log().Dump();
  EXPECT_FLOAT_EQ(enemy->Health(), 8);
  EXPECT_FALSE(enemy->IsStunned());
  EXPECT_FLOAT_EQ(projectiles->DamageDeltThisTurn(), 0);
}

TEST_F(ShieldedEnemy, FrontBoardsComeOffBelowThreeQuartersAHalfAndAQuarter) {
  struct Case {
    const char* what;
    std::vector<float> hits;  // in % of the shield's health
    std::vector<bool> attached;
    bool frontStrap;
  };
  // With 30 health, a hit of 25 % takes 7.5 and leaves 22.5, exactly three quarters, which isn't
  // below the limit; 26 % takes 7.8 and leaves 22.2, so the first board goes. In the last case the
  // shield falls to 60 % and then to 59.5 %, and the second hit must not take another board for
  // the limit already passed.
  const std::vector<Case> cases = {
      {"at 75 % exactly nothing comes off", {25}, {true, true, true}, true},
      {"below 75 % the first board and the front strap", {26}, {false, true, true}, false},
      {"below 50 % the second", {26, 25}, {false, false, true}, false},
      {"below 25 % the third", {26, 25, 25}, {false, false, false}, false},
      {"one hit to 20 % takes all three", {80}, {false, false, false}, false},
      {"a later hit at 60 % takes nothing twice", {40, 0.5f}, {false, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWith({Facing({2, 0, 9})});
    EnemyShield* shield = EnemyAt(0)->_enemyShield.Get();
    ASSERT_NE(shield, nullptr);
    // The attached boards in their shuffled order.
    for (float hit : c.hits) shield->AddDamage(0.3f * hit, DamageType::Standard, std::nullopt, false);
    // Boards come off from the start of the list, so the flags turn false from left to right.
    EXPECT_EQ(Attached(*shield), c.attached);
    EXPECT_EQ(shield->_frontStrap->activeSelf(), c.frontStrap);
    EXPECT_FLOAT_EQ(EnemyAt(0)->Health(), 8);
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ShieldedEnemy, AShieldWithFewerThanThreeFrontBoardsPopsThoseItHasAndItsBackBoardsWhenBroken) {
  BuildWith({Facing({2, 0, 9})});
  EnemyShield* shield = EnemyAt(0)->_enemyShield.Get();
  ASSERT_NE(shield, nullptr);
  engine::DestroyImmediate(&shield->_frontBoards.back()->gameObject());
  shield->_frontBoards.pop_back();
  // 29 of 30 leaves 1, below all three limits at once, though only two boards are there to take;
  // the back boards wait for the shield to break.
  shield->AddDamage(29, DamageType::Standard, std::nullopt, false);
  EXPECT_EQ(Attached(*shield), (std::vector<bool>{false, false}));
  for (const auto& board : shield->_backBoards) EXPECT_TRUE(board->isKinematic());
  shield->AddDamage(5, DamageType::Standard, std::nullopt, false);
  EXPECT_FALSE(shield->Alive());
  for (const auto& board : shield->_backBoards) EXPECT_FALSE(board->isKinematic());
  EXPECT_FALSE(shield->_backStrap->activeSelf());
  EXPECT_FALSE(EnemyAt(0)->IsShieldAlive());
  // A thrown board is hidden a little over three seconds later.
  harness.StepSeconds(3.5f);
  EXPECT_FALSE(shield->_backBoards.front()->gameObject().activeSelf());
}

// An ally has no section: its shield takes the health of the level being played, and without
// one the shield is off, with a line saying so.
TEST_F(ShieldedEnemy, AnAllysShieldTakesItsHealthFromTheLevelBeingPlayed) {
  // Called directly, because an ally is made from its template without BuildWith; that puts the
  // entry at index 0, where the lambda below picks it up.
  RegisterKind();
  auto make = [&] {
    auto* go =
        engine::Templates::Instantiate(ConfigFinder::Instance()->AllDamageablesConfig()->AllEnemies[0].Prefab.name);
    auto* ally = go->GetComponent<EnemyAnimated>();
    // Set before Init runs, since that is where the shield gets its health or is turned off.
    ally->_isFriend = true;
    EnemyData data = Facing({0, 0, 0});
    ally->Init(data, nullptr);
    return ally;
  };
  {
    engine::LogCapture log;
    EnemyAnimated* ally = make();
    EXPECT_EQ(ally->_enemyShield.Get(), nullptr);
    EXPECT_FALSE(ally->IsShieldAlive());
    EXPECT_TRUE(log.Contains("[EnemyAnimated] No quest gives the shield of")) << log.Dump();
  }
  auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
  auto playing = std::make_shared<QuestConfig>();
  // 200 gives 60, while the fixture's quest of 100 would give 30, so the result tells which quest
  // was read.
  playing->BossHealth = 200;
  level->_questConfig = playing;
  EnemyAnimated* ally = make();
  ASSERT_NE(ally->_enemyShield.Get(), nullptr);
  EXPECT_FLOAT_EQ(ally->_enemyShield->Health(), 60);
}

}  // namespace

namespace {

// A graph that only shows which of the game's events reached it, as the state it is in.
class HeardEvents : public EnemyOnBoard {
 protected:
  void SetUp() override {
    EnemyOnBoard::SetUp();
    // One state without actions for each event, entered from anywhere when that event arrives. The
    // active state's name is therefore the last event heard.
    nlohmann::json states = nlohmann::json::array();
    nlohmann::json any = {{"KILLED", "KILLED"}};
    for (const char* e :
         {"MARKED BY AIMLINE", "UNMARKED BY AIMLINE", "REFRESH PATHFINDING", "ENEMY TURN START", "KILLED"}) {
      states.push_back(nlohmann::json::object({{"name", e}}));
      any[e] = e;
    }
    // Stays active until the first event, so Start means that nothing has been heard yet.
    states.insert(states.begin(), nlohmann::json::object({{"name", "Start"}}));
    LevelTest::WriteContent("graphs/FSM-grunt-ears", {{"start", "Start"}, {"anyState", any}, {"states", states}});
    kind->DefaultFSMPrefab.name = "FSM-grunt-ears";
  }
  static std::string Heard(const EnemyAnimated& enemy) { return enemy.BehaviourGraph()->ActiveStateName(); }
};

TEST_F(HeardEvents, AMarkIsHeardOnceAndItsUnmarkOnlyBeforeTheBallsAreFired) {
  BuildWith({At({2, 0, 10}), At({4, 0, 10})});
  EnemyAnimated* enemy = EnemyAt(0);
  EnemyAnimated* fired = EnemyAt(1);
  ASSERT_TRUE(enemy && fired);
  ASSERT_TRUE(enemy->BehaviourGraph() && fired->BehaviourGraph()) << harness.log().Dump();
  enemy->SetAsMarkedForKill(1, {0, 0, 1});
  EXPECT_EQ(Heard(*enemy), "MARKED BY AIMLINE");
  // Entries are counted because entering the same state again would leave its name unchanged.
  const int entered = enemy->BehaviourGraph()->StatesEntered();
  harness.StepSeconds(0.3f);
  // This mark, at 0.3 s, restarts the 0.5 s wait: at 0.7 s only 0.4 s have gone by since, and at
  // 0.9 s it is 0.6 s, so the unmark is heard.
  enemy->SetAsMarkedForKill(2, {0, 0, 1});
  EXPECT_EQ(enemy->BehaviourGraph()->StatesEntered(), entered) << "a second mark within 0.5 s is silent";
  harness.StepSeconds(0.4f);
  EXPECT_EQ(Heard(*enemy), "MARKED BY AIMLINE") << "still within 0.5 s of the last mark";
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Heard(*enemy), "UNMARKED BY AIMLINE");

  fired->SetAsMarkedForKill(1, {0, 0, 1});
  fired->PlayerFiredBalls();
  harness.StepSeconds(0.7f);
  // The mark itself still runs out; what firing the balls stops is the event to the graph.
  EXPECT_FALSE(fired->IsMarkedForKill());
  EXPECT_EQ(Heard(*fired), "MARKED BY AIMLINE") << "after the volley the unmark is silent";
}

// Killed below the board's line only: at exactly 3 below the world's floor it lives on.
TEST_F(HeardEvents, AnEnemyFallenBelowTheBoardIsKilledAtTheNextTurnStart) {
  struct Case {
    float height;
    bool killed;
  };
  for (const Case& c : {Case{-3.0f, false}, Case{-3.01f, true}, Case{-0.5f, false}}) {
    SCOPED_TRACE(c.height);
    BuildWith({At({2, 0, 10})});
    EnemyAnimated* enemy = EnemyAt(0);
    ASSERT_NE(enemy, nullptr);
    engine::Vector3 p = enemy->transform().position();
    // Only the height changes, and the turn starts without a frame in between, so neither falling
    // nor landing can alter it.
    enemy->transform().SetPosition({p.x, c.height, p.z});
    enemy->EnemyTurnStart();
    EXPECT_EQ(!enemy->Alive(), c.killed);
    // The state shows the last event, so a killed enemy must not hear the turn start after KILLED.
    EXPECT_EQ(Heard(*enemy), c.killed ? "KILLED" : "ENEMY TURN START");
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(HeardEvents, AnEnemyDroppedInFromBeyondTheFarEdgeHearsRefreshPathfinding) {
  BuildWith({At({2, 0, 12})});
  ASSERT_EQ(section->Enemies()->EnemiesOutsideSection().size(), 1u);
  auto* enemy = section->Enemies()->EnemiesOutsideSection()[0].Get()->GetComponent<EnemyAnimated>();
  ASSERT_NE(enemy, nullptr);
  // Nothing is heard while it waits outside. The state after SpawnIntoLevelSection is read without
  // a further frame, so the event has to come from that call.
  harness.Step(3);
  EXPECT_EQ(Heard(*enemy), "Start");
  enemy->SpawnIntoLevelSection(SpawnMode::DropIn, {2, 0, 11}, false);
  EXPECT_EQ(Heard(*enemy), "REFRESH PATHFINDING");
  EXPECT_EQ(enemy->GridPosition(), engine::Vector3Int(2, 0, 11));
}

}  // namespace
