/*
 * Casts enemy spells and shield actions on a built board, stepped frame by frame, and checks what
 * they leave there. A fixture call writes a behaviour graph, registers an enemy kind that uses it,
 * builds the section and returns the enemy. For the small test graphs, Go notes what already
 * stands on the board and sends "GO", and the steps then run until the graph rests in "FINISHED".
 * Shipped graphs are driven by the section's turn calls instead, so those tests take their own
 * snapshot or look bricks up by id. The plain tests check the rounding and counting rules without
 * a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/QuestConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyHealSpellHelper.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemyShield.h"
#include "enemies/EnemySummonedBricks.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/actions/BatPhantomBrickAttack.h"
#include "enemies/actions/HealAllSpell.h"
#include "enemies/actions/SummonSpell.h"
#include "engine/animation/Animation.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/LevelFixture.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "level/sections/LevelSectionSpawner.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "shell/presentation/SpawnEffect.h"
#include "support/ShippedContent.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

// A shipped formation whose bricks are the kind the test board knows, "standard".
nlohmann::json TestFormation(const std::string& file) {
  nlohmann::json formation = Shipped(file);
  nlohmann::json& bricks = formation["JSON"]["LevelSectionData"]["BrickData"];
  // Only the ids change. Positions stay as shipped, so the cells the formation tests expect follow
  // from the shipped layout.
  for (auto& brick : bricks) brick["ID"] = "standard";
  return formation;
}

// A caster on a real board with a graph that waits in "Wait" until "GO", then casts in
// "Act"; its finished event leads to "FINISHED".
class SummonOnBoard : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterSpawnEffectTemplates();
    quest = std::make_shared<QuestConfig>();
    // Equal ends and no increase per level leave 6 as the one possible roll, so a summoned brick's
    // health can be compared exactly.
    quest->BrickHealthMinStart = 6;
    quest->BrickHealthMinIncreasePerLevel = 0;
    quest->BrickHealthMaxStart = 6;
    quest->BrickHealthMaxIncreasePerLevel = 0;
    quest->BossBrickHealthScaleMultiplier = 1.5f;
    quest->EnemyLevelMin = 2;
  }
  void TearDown() override {
    // Takes out every graph the active pathfinding system holds before the base fixture goes down,
    // so that the next test does not start with this board's graphs.
    for (auto* graph : platform::PathfindingSystem::Active().Graphs())
      platform::PathfindingSystem::Active().RemoveGraph(graph);
    LevelFixture::TearDown();
  }

  // Puts one enemy of a freshly registered kind on a new board, 14 rows deep, and returns it. The
  // id "caster" starts from an empty record, while any other id loads its shipped enemy file, with
  // kindFields patched over either. The result is null when no enemy stands inside the section, so
  // callers assert on it before use.
  EnemyAnimated* Place(const nlohmann::json& graph, engine::Vector3 cell, const std::vector<BrickData>& bricks,
                       const std::string& id, int width = 8, const nlohmann::json& kindFields = {}) {
    // Static, so the number keeps rising across calls and tests. Each call thus gets its own graph
    // and prefab names and cannot pick up a graph or template made by an earlier one.
    static int counter = 0;
    const std::string name = "FSM-summon-" + std::to_string(++counter);
    LevelTest::WriteContent("graphs/" + name, graph);
    nlohmann::json record = id == "caster" ? nlohmann::json::object() : Shipped("enemies/" + id + ".json");
    // The default argument is a null JSON value, and merging a patch that is not an object
    // replaces the whole target. Without this test the record just loaded would be lost.
    if (kindFields.is_object()) record.merge_patch(kindFields);
    auto kind = EnemyConfig::FromJson(record);
    kind->ID = id;
    kind->BaseHealth = 10;
    kind->DefaultFSMPrefab.name = name;
    DamageablePrefab entry;
    entry.Prefab.name = "SummonTest-" + std::to_string(counter);
    entry.EnemyConfig = kind;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    // Goes to the front, ahead of any entry an earlier call left under the same id, so a search
    // that stops at the first match meets this kind. The catalogue must hold it before the
    // templates are registered from it.
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
    LevelSectionData board = LevelTest::Record(width, 14);
    EnemyData data;
    data.ID = id;
    data.GridPosition = cell;
    board.EnemyData = {data};
    board.BrickData = bricks;
    board.HasPathfinding = true;
    auto* floor = engine::GameObject::Create("Floor");
    // The floor reaches one unit past the outer cells on each side. At width 8 it is 10 wide and
    // centred on x 3.5, so it spans -1.5 to 8.5 under cells that span -0.5 to 7.5. Its top lies at
    // y -0.5.
    floor->AddComponent<engine::BoxCollider>()->SetSize({static_cast<float>(width) + 2, 1, 16});
    floor->transform().SetPosition({static_cast<float>(width) * 0.5f - 0.5f, -1, 6.5f});
    Build(board);
    if (auto* pathfinding = section->GetComponentInChildren<LevelSectionPathfinding>())
      pathfinding->InitPathfinding(*section);
    harness.Step(2);
    const auto& inside = section->Enemies()->EnemiesInsideSection();
    return inside.empty() ? nullptr : inside[0]->GetComponent<EnemyAnimated>();
  }

  // Wraps one action in a three-state graph and places a "caster" that runs it. An action that
  // names no "SpawnEffect" gets the drop-in one, a null entry is removed, and a named effect is
  // kept.
  EnemyAnimated* Caster(nlohmann::json action, engine::Vector3 cell = {4, 0, 11},
                        const std::vector<BrickData>& bricks = {}, const nlohmann::json& kindFields = {}) {
    // Overwrites whatever the caller gave, because "Act" has a way out for this event alone. With
    // another name the spell could end and the graph would still stay in "Act".
    action["FinishedEvent"] = "FINISHED";
    // An action without an entry effect says so with a null one.
    if (!action.contains("SpawnEffect"))
      action["SpawnEffect"] = cDropInSpawnEffectTemplate;
    else if (action["SpawnEffect"].is_null())
      action.erase("SpawnEffect");
    // "FINISHED" has no actions and no transitions, so the graph stays there once it arrives and a
    // check made some frames later still sees it.
    nlohmann::json graph = {{"start", "Wait"},
                            {"events", {"GO", "FINISHED"}},
                            {"states",
                             {{{"name", "Wait"}, {"transitions", {{"GO", "Act"}}}},
                              {{"name", "Act"}, {"actions", {action}}, {"transitions", {{"FINISHED", "FINISHED"}}}},
                              {{"name", "FINISHED"}}}}};
    EnemyAnimated* caster = Place(graph, cell, bricks, "caster", 8, kindFields);
    if (caster) _cast = caster->BehaviourGraph();
    return caster;
  }

  // The snapshot has to come before the event. A spell can enter its state within SendEvent, and
  // anything it placed there and then would otherwise count as part of the old board.
  void Go(EnemyAnimated& caster) {
    _before.clear();
    for (const auto& ref : section->Bricks()->BricksInsideSection()) _before.insert(ref.Get());
    _enemiesBefore.clear();
    for (const auto& ref : section->Enemies()->EnemiesInsideSection()) _enemiesBefore.insert(ref.Get());
    caster.BehaviourGraph()->SendEvent("GO");
  }
  bool Finished() const { return _cast && _cast->ActiveStateName() == "FINISHED"; }
  bool StepUntilFinished(float seconds = 6) {
    // Converts seconds to frames at 60 a second, so the default of 6 allows 360 steps. The result
    // is false when the limit runs out first.
    return harness.StepUntil([&] { return Finished(); }, static_cast<int>(seconds * 60));
  }
  // Bricks the cast brought onto the board.
  std::vector<Brick*> Summoned() const {
    // Keeps the section's own order, which the wide-brick test reads as the order of summoning. A
    // summoned brick that has died since is left out.
    std::vector<Brick*> out;
    for (const auto& ref : section->Bricks()->BricksInsideSection())
      if (Brick* b = ref.Get(); b && b->Alive() && !_before.count(b)) out.push_back(b);
    return out;
  }
  std::vector<Enemy*> SummonedEnemies() const {
    std::vector<Enemy*> out;
    for (const auto& ref : section->Enemies()->EnemiesInsideSection())
      if (auto* e = ref.Get(); e && e->Alive() && !_enemiesBefore.count(e)) out.push_back(e->GetComponent<Enemy>());
    return out;
  }

  // The graph of the enemy last placed through a helper, not owned here. It stays null until one
  // has been placed, and Finished then reports false.
  platform::BehaviourGraph* _cast = nullptr;
  // Addresses of what stood on the board before the cast. They are only compared, never followed,
  // so an entry may outlive its object. Tests that start a turn instead of calling Go fill these
  // sets themselves.
  std::set<const Hittable*> _before;
  // Holds the caster as well, which keeps it out of SummonedEnemies.
  std::set<const Hittable*> _enemiesBefore;
};

TEST(SummonSpellRules, HalvesRoundToTheEvenNeighbour) {
  // The cases 0.5 and 2.5 are the telling ones: rounding halves away from zero would give 1 and 3
  // instead of 0 and 2.
  for (auto [value, expected] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.0f, 0}})
    EXPECT_EQ(RoundHalfToEven(value), expected) << value;
}

TEST(SummonSpellRules, ASummonedEnemysLevelStepsByAThirdOfTheQuestsIncreaseRoundedHalfToEven) {
  struct Case {
    float increase;
    int levelInQuest;
    int expected;
  };
  QuestConfig quest;
  quest.EnemyLevelMin = 2;
  // The third is rounded before it is multiplied by the level. For 4.5 at level 3, 1.5 rounds to
  // 2, and 2 + 2 * 3 gives 8; rounding the product 4.5 instead would give 6. For 7.5 the third is
  // 2.5, which also rounds to 2, so the result is again 8.
  for (const Case& c : {Case{4.5f, 3, 8}, Case{7.5f, 3, 8}, Case{1.5f, 3, 2}, Case{3.0f, 0, 2}, Case{6.0f, 2, 6}}) {
    quest.EnemyLevelIncreasePerLevel = c.increase;
    EXPECT_EQ(SummonSpell::SummonedEnemyLevel(quest, c.levelInQuest), c.expected) << c.increase;
  }
}

TEST_F(SummonOnBoard, SummonedBricksStandLevelWithOrInFrontOfTheCasterWithTheSummonHealthAndFinishAfterTheirEntry) {
  EnemyAnimated* caster =
      Caster({{"action", "SpellSpawnBricks"}, {"BrickConfigToSpawn", "standard"}, {"CountToSpawn", 3}}, {4, 0, 11}, {},
             {{"SummonHealthMultiplier", 2.0}});
  ASSERT_NE(caster, nullptr) << harness.log().Dump();
  Go(*caster);
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnBricks] ENTER"));
  ASSERT_TRUE(StepUntilFinished()) << harness.log().Dump();
  const std::vector<Brick*> bricks = Summoned();
  ASSERT_EQ(bricks.size(), 3u) << harness.log().Dump();
  std::set<std::pair<int, int>> columns;
  // The front of the board lies towards row 0, so a row up to the caster's 11 is level with it or
  // ahead of it.
  for (Brick* b : bricks) {
    EXPECT_LE(b->GridPosition().z, 11);
    // 6 from the quest's range, twice for the caster, half again for the quest's bosses.
    EXPECT_FLOAT_EQ(b->StartingHealth(), 18.0f);
    if (b->Model()) {
      EXPECT_TRUE(b->Model()->activeSelf()) << "the spell ends only once every brick has shown";
    }
    columns.insert({b->GridPosition().x, b->GridPosition().z});
  }
  // The set holds pairs of column and row, so this asks for three different cells. Two bricks may
  // still share a column.
  EXPECT_EQ(columns.size(), 3u);
  // A brick can already be visible when the spell ends and still count as being spawned, so its
  // entry gets another second.
  harness.StepSeconds(1);
  for (Brick* b : bricks) EXPECT_FALSE(b->IsBeingSpawned());
}

struct CountCase {
  const char* name;
  int count;
  float extraDelay;
};

TEST_F(SummonOnBoard, TheCountIsCappedByTheFreeCellsAndNoneStillWaitsTheExtraDelay) {
  // Each case builds its own board and caster, and the section is destroyed at the end of the
  // round so that its bricks do not reach the next one.
  for (const CountCase& c : {CountCase{"none", 0, 0.5f}, CountCase{"more than the cells", 500, 0}}) {
    SCOPED_TRACE(c.name);
    EnemyAnimated* caster = Caster({{"action", "SpellSpawnBricks"},
                                    {"BrickConfigToSpawn", "standard"},
                                    {"CountToSpawn", c.count},
                                    {"DelayBetweenEachSpawn", 0.0},
                                    {"SpellSpeed", 0.05},
                                    {"AdditionalDelayBeforeSpellFinishEvent", c.extraDelay}});
    ASSERT_NE(caster, nullptr);
    // The free cells in front: every playable cell from the front up to the caster's row
    // but its own.
    const auto cells = section->Spawner()->GetPotentialGridPositionsWithinBounds(
        LevelSectionBounds::BoundsArea::PlayableArea, true, true);
    // Counted before the cast, since the summoned bricks take these very cells. Row 11 is the
    // caster's row by default.
    const auto inFront =
        std::count_if(cells.begin(), cells.end(), [](engine::Vector3Int cell) { return cell.z <= 11; });
    Go(*caster);
    if (c.count == 0) {
      // 0.3 seconds lies within the extra delay of 0.5, so a spell that skipped the delay because
      // it had nothing to summon would be caught here.
      harness.StepSeconds(0.3f);
      EXPECT_FALSE(Finished()) << "it waits its extra delay";
    }
    ASSERT_TRUE(StepUntilFinished(20)) << harness.log().Dump();
    EXPECT_EQ(static_cast<long>(Summoned().size()), c.count == 0 ? 0 : inFront);
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(SummonOnBoard, AWideBrickTakesItsWholeFootprintOutOfTheCandidates) {
  EnemyAnimated* caster = Caster({{"action", "SpellSpawnBricks"},
                                  {"BrickConfigToSpawn", "wide"},
                                  {"CountToSpawn", 40},
                                  {"DelayBetweenEachSpawn", 0.0},
                                  {"SpellSpeed", 0.05},
                                  {"StackMode", "StackBelow"}});
  ASSERT_NE(caster, nullptr);
  Go(*caster);
  ASSERT_TRUE(StepUntilFinished(20)) << harness.log().Dump();
  // In the order they were summoned, no brick starts inside the footprint of one before it
  // (one may start to the left of an earlier one: it then enters beneath it).
  const std::vector<Brick*> bricks = Summoned();
  // With a single brick the loop below would have no pair to compare and would prove nothing.
  ASSERT_GT(bricks.size(), 1u);
  for (size_t j = 0; j < bricks.size(); ++j) {
    EXPECT_EQ(bricks[j]->DamageableBounds().size.x, 2);
    const engine::Vector3Int start = bricks[j]->GridPosition();
    // Each brick is compared with those summoned before it. An earlier one at column 3 covers 3
    // and 4, so a later start at 3 or 4 in that row fails. A later start at 2 passes, although
    // that brick covers 3 as well.
    for (size_t i = 0; i < j; ++i) {
      const engine::Vector3Int earlier = bricks[i]->GridPosition();
      EXPECT_FALSE(start.z == earlier.z && (start.x == earlier.x || start.x == earlier.x + 1))
          << "brick " << j << " starts at " << start.x << ", " << start.z << " inside brick " << i;
    }
  }
}

TEST_F(SummonOnBoard, AnIdWithoutATemplateIsLoggedAndTheSpellStillFinishes) {
  EnemyAnimated* caster = Caster({{"action", "SpellSpawnBricks"}, {"BrickConfigToSpawn", "no-such-brick"}});
  ASSERT_NE(caster, nullptr);
  Go(*caster);
  // One second is enough, because no brick enters whose arrival the spell would have to wait for.
  ASSERT_TRUE(StepUntilFinished(1)) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnBricks] No template for the id 'no-such-brick'"));
  EXPECT_TRUE(Summoned().empty());
  EnemyAnimated* summoner = Caster(
      {{"action", "SpellSpawnEnemies"}, {"EnemyConfigToSpawn", "no-such-enemy"}, {"RadiusToSearchWithinBounds", 20}});
  ASSERT_NE(summoner, nullptr);
  ASSERT_NE(summoner->GetComponent<EnemyMovementTools>(), nullptr);
  // Place can return before the movement tools are ready. Waiting for them first makes the unknown
  // id the only reason for the cast to summon nothing.
  ASSERT_TRUE(harness.StepUntil([&] { return summoner->GetComponent<EnemyMovementTools>()->Initialized(); }, 300));
  Go(*summoner);
  ASSERT_TRUE(StepUntilFinished(1)) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnEnemies] No template for the id 'no-such-enemy'"));
}

TEST_F(SummonOnBoard, TheFormationCentredBehindTheCasterLandsOnTheBoardsMiddleColumnOneRowBehind) {
  LevelTest::WriteContent("formations/Formation-TestLine", TestFormation("formations/Formation-SpellLine.json"));
  // The caster stands in column 1 on purpose. Five bricks centred on it would reach from -1 to 3,
  // so the columns 2 to 6 expected below can only come from centring on the section.
  EnemyAnimated* caster = Caster({{"action", "SpellSpawnBricksInFormation"},
                                  {"BattleFormationConfigToUse", "formations/Formation-TestLine"},
                                  {"CentreFormationToSection", true},
                                  {"SpawnBehindEnemy", true},
                                  {"DelayBetweenEachSpawn", 0.0}},
                                 {1, 0, 11});
  ASSERT_NE(caster, nullptr);
  Go(*caster);
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnBricksInFormation] ENTER"));
  ASSERT_TRUE(StepUntilFinished()) << harness.log().Dump();
  std::set<int> xs;
  for (Brick* b : Summoned()) {
    EXPECT_EQ(b->GridPosition().z, 10);
    xs.insert(b->GridPosition().x);
    EXPECT_TRUE(static_cast<Brick*>(b)->ForceNotRolling()) << "formation bricks never roll unless told";
  }
  // Five in a row centred on column 8 / 2.
  EXPECT_EQ(xs, (std::set<int>{2, 3, 4, 5, 6})) << harness.log().Dump();
}

TEST_F(SummonOnBoard, AFormationThatDoesNotLoadIsLoggedAndFinishes) {
  EnemyAnimated* caster =
      Caster({{"action", "SpellSpawnBricksInFormation"}, {"BattleFormationConfigToUse", "formations/none"}});
  ASSERT_NE(caster, nullptr);
  Go(*caster);
  // Checked without a single step: a formation that cannot be loaded ends the spell within the
  // call that sent "GO".
  EXPECT_TRUE(Finished());
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnBricksInFormation] No formation 'formations/none'"));
}

TEST_F(SummonOnBoard, TheSlamRaisesItsRingFourRowsAheadLeavingTheOuterColumnsFree) {
  LevelTest::WriteContent("formations/Formation-TestRing", TestFormation("formations/Formation-SlamRing.json"));
  // From row 13, four rows ahead puts the centre of the ring at (1, 9). Of its eight cells the
  // three in column 0 drop out and five remain. The centre itself stays empty, as the shape is a
  // ring.
  EnemyAnimated* caster = Caster({{"action", "AttackGroundSlam"},
                                  {"BattleFormationConfigToUse", "formations/Formation-TestRing"},
                                  {"DelayBetweenEachSpawn", 0.0}},
                                 {1, 0, 13});
  ASSERT_NE(caster, nullptr);
  Go(*caster);
  EXPECT_TRUE(harness.log().Contains("[AttackGroundSlam] ENTER"));
  ASSERT_TRUE(StepUntilFinished()) << harness.log().Dump();
  // A ring of 3 x 3 around (1, 9) would reach column 0: those bricks stay away.
  std::set<std::pair<int, int>> cells;
  for (Brick* b : Summoned()) cells.insert({b->GridPosition().x, b->GridPosition().z});
  EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{1, 8}, {2, 8}, {2, 9}, {1, 10}, {2, 10}})) << harness.log().Dump();
}

TEST_F(SummonOnBoard, SummonedEnemiesStandOnFreeNodesWithinTheRadiusNeverTwoInOneRowOrColumn) {
  // The caster summons its own kind, which Place has already registered, so no second catalogue
  // entry is needed. "GO" is sent to the caster's graph alone, so the newcomers do not cast in
  // their turn.
  EnemyAnimated* caster = Caster({{"action", "SpellSpawnEnemies"},
                                  {"EnemyConfigToSpawn", "caster"},
                                  {"CountToSpawn", 3},
                                  {"RadiusToSearchWithinBounds", 1},
                                  {"SpellSpeed", 0.1}},
                                 {3, 0, 11});
  ASSERT_NE(caster, nullptr);
  auto* tools = caster->GetComponent<EnemyMovementTools>();
  ASSERT_TRUE(harness.StepUntil([&] { return tools->Initialized(); }, 300));
  Go(*caster);
  EXPECT_TRUE(harness.log().Contains("[SpawnEnemies] ENTER"));
  harness.Step(1);
  const std::vector<Enemy*> first = SummonedEnemies();
  // One frame after the cast a single enemy has entered, although more are to come: they arrive
  // one after another.
  ASSERT_EQ(first.size(), 1u) << harness.log().Dump();
  EXPECT_TRUE(first[0]->IsBeingSpawned()) << "not ready before its entry has run";
  ASSERT_TRUE(StepUntilFinished()) << harness.log().Dump();
  // Within 1 of (3, 11) and not behind it: (2, 11), (4, 11) and (3, 10); the first two
  // share a row, so two enemies enter, each exactly at the radius.
  const std::vector<Enemy*> summoned = SummonedEnemies();
  ASSERT_EQ(summoned.size(), 2u) << harness.log().Dump();
  // Whichever cell is taken first, the pair has to be (3, 10) and one of its two diagonal
  // neighbours, which differ in both column and row.
  EXPECT_NE(summoned[0]->GridPosition().x, summoned[1]->GridPosition().x);
  EXPECT_NE(summoned[0]->GridPosition().z, summoned[1]->GridPosition().z);
  for (Enemy* e : summoned) {
    EXPECT_FALSE(e->IsBeingSpawned());
    EXPECT_TRUE(e->IsSummoned());
    EXPECT_NEAR(engine::Distance(e->transform().position(), caster->transform().position()), 1.0f, 1e-3f);
    EXPECT_EQ(e->EnemyLevel(), 2) << "the quest's minimum at its first level";
  }
}

// The shipped hider that finds no cover raises a wooden brick out of the ground in the far
// half of the board, then steps on, and lets the turn go.
TEST_F(SummonOnBoard, TheShippedHiderWithoutCoverRaisesABrickThenStepsAndLetsTheTurnGo) {
  // Ties the id expected from the shipped graph to the prefab name "LevelTestBrick". The entry is
  // added before Place, which registers the catalogue's templates and brings the hider to life.
  auto wood = std::make_shared<BrickConfig>();
  wood->ID = "brick-wood";
  DamageablePrefab entry;
  entry.Prefab.name = "LevelTestBrick";
  entry.BrickConfig = wood;
  ConfigFinder::Instance()->AllDamageablesConfig()->AllBricks.push_back(entry);
  EnemyAnimated* hider = Place(Shipped("graphs/FSM-hider.json"), {3, 0, 9}, {}, "hider");
  ASSERT_NE(hider, nullptr);
  auto* tools = hider->GetComponent<EnemyMovementTools>();
  ASSERT_TRUE(harness.StepUntil([&] { return tools->Initialized(); }, 300));
  // The turn call starts the spell here, not Go, so the bricks already on the board are noted by
  // hand.
  _before.clear();
  for (const auto& ref : section->Bricks()->BricksInsideSection()) _before.insert(ref.Get());
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !hider->IsDoingSpecialRoutine(); }, 6 * 60))
      << hider->BehaviourGraph()->ActiveStateName() << harness.log().Dump();
  // The wait above would also end if no routine had ever begun. This line and the raised brick
  // show that the spell did run.
  EXPECT_TRUE(harness.log().Contains("[SpellSpawnBricks] ENTER"));
  const std::vector<Brick*> raised = Summoned();
  ASSERT_EQ(raised.size(), 1u) << harness.log().Dump();
  EXPECT_EQ(raised[0]->_brickConfig->ID, "brick-wood");
  EXPECT_FALSE(raised[0]->IsBeingSpawned());
  EXPECT_LE(raised[0]->GridPosition().z, 9);
}

// The shipped oaf calls a skeleton to its side before it strikes or steps; the skeleton
// knows it was summoned and cries out instead of sleeping.
TEST_F(SummonOnBoard, TheShippedOafSummonsASkeletonOnItsTurnWhichWakesAsSummoned) {
  LevelTest::WriteContent("graphs/FSM-skeleton-minion", Shipped("graphs/FSM-skeleton-minion.json"));
  auto skeleton = EnemyConfig::FromJson(Shipped("enemies/skeleton-minion.json"));
  DamageablePrefab entry;
  entry.Prefab.name = "SummonTest-skeleton";
  entry.EnemyConfig = skeleton;
  // Has to precede Place, which registers templates from the catalogue as it stands at that
  // moment. The skeleton's graph file is written beforehand too, so that it can be found when the
  // skeleton enters.
  ConfigFinder::Instance()->AllDamageablesConfig()->AllEnemies.push_back(entry);
  EnemyAnimated* oaf = Place(Shipped("graphs/FSM-oaf.json"), {3, 0, 12}, {}, "oaf");
  ASSERT_NE(oaf, nullptr);
  auto* tools = oaf->GetComponent<EnemyMovementTools>();
  ASSERT_TRUE(harness.StepUntil([&] { return tools->Initialized(); }, 300));
  _enemiesBefore = {oaf};
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !oaf->IsDoingSpecialRoutine(); }, 6 * 60))
      << oaf->BehaviourGraph()->ActiveStateName() << harness.log().Dump();
  const std::vector<Enemy*> summoned = SummonedEnemies();
  ASSERT_EQ(summoned.size(), 1u) << harness.log().Dump();
  ASSERT_NE(summoned[0]->_enemyConfig, nullptr);
  EXPECT_EQ(summoned[0]->_enemyConfig->ID, "skeleton-minion");
  EXPECT_TRUE(summoned[0]->IsSummoned());
  // The skeleton may stand up to 3 units from the oaf; the small addition only absorbs
  // floating-point error.
  EXPECT_LE(engine::Distance(summoned[0]->transform().position(), oaf->transform().position()), 3.0f + 1e-3f);
  ASSERT_TRUE(harness.StepUntil([&] { return summoned[0]->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300))
      << summoned[0]->BehaviourGraph()->ActiveStateName();
}

TEST(PhantomRules, ACastMakesFiveAttemptsOrThreeInTheNewMetaAndOnlySmallBricksLeaveRoomBeneath) {
  EXPECT_EQ(BatPhantomBrickAttack::Attempts(false), 5);
  EXPECT_EQ(BatPhantomBrickAttack::Attempts(true), 3);
  struct Case {
    int x, z;
    bool room;
  };
  // In these cases room is left for footprints of up to two cells, whichever way they lie. 2 x 2
  // covers four and the straight threes cover three, so they are refused.
  for (const Case& c :
       {Case{1, 1, true}, Case{1, 2, true}, Case{2, 1, true}, Case{2, 2, false}, Case{3, 1, false}, Case{1, 3, false}})
    EXPECT_EQ(BatPhantomBrickAttack::LeavesRoomBeneath(c.x, c.z), c.room) << c.x << " x " << c.z;
}

TEST(HealRules, AHealRoundsHalvesToEven) {
  struct Case {
    float multiplier;
    int startingHealth;
    int heal;
  };
  // Half of 5 is 2.5 and gives 2, while half of 7 is 3.5 and gives 4. A small brick can get
  // nothing at all: a tenth of 4 is 0.4 and rounds to 0.
  for (const Case& c : {Case{0.5f, 5, 2}, Case{0.5f, 7, 4}, Case{0.1f, 10, 1}, Case{0.1f, 4, 0}, Case{1, 3, 3}})
    EXPECT_EQ(HealAllSpell::HealAmount(c.multiplier, c.startingHealth), c.heal)
        << c.multiplier << " of " << c.startingHealth;
}

// Adds the phantom brick to the catalogue once the base fixture is set up, which must come first
// so that the entry lands in the catalogue the board will use.
class SupportOnBoard : public SummonOnBoard {
 protected:
  void SetUp() override {
    SummonOnBoard::SetUp();
    auto phantom = std::make_shared<BrickConfig>();
    phantom->ID = "phantombrick";
    phantom->IsSpecial = true;
    DamageablePrefab entry;
    entry.Prefab.name = "LevelTestBrick";
    entry.BrickConfig = phantom;
    ConfigFinder::Instance()->AllDamageablesConfig()->AllBricks.push_back(entry);
  }
  // Finds phantoms by their config id, not by comparing with a snapshot, so it does not matter
  // which cast raised them.
  std::vector<Brick*> Phantoms() const {
    std::vector<Brick*> out;
    for (const auto& ref : section->Bricks()->BricksInsideSection())
      if (Brick* b = ref.Get(); b && b->Alive() && b->_brickConfig && b->_brickConfig->ID == "phantombrick")
        out.push_back(b);
    return out;
  }
};

// The bat flies, then raises its one-health phantoms; its next cast takes the old
// ones away first, and its death takes the rest.
TEST_F(SupportOnBoard, TheShippedBatRaisesPhantomsEachTurnReplacingItsLastAndTheyDieWithIt) {
  const nlohmann::json graph = Shipped("graphs/FSM-bat.json");
  EnemyAnimated* bat = Place(graph, {3, 0, 11}, {}, "bat");
  ASSERT_NE(bat, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return bat->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300));
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !bat->IsDoingSpecialRoutine(); }, 6 * 60))
      << bat->BehaviourGraph()->ActiveStateName() << harness.log().Dump();
  // The turn can be released while the phantoms are still entering, and the checks below expect
  // their entry to be over.
  harness.StepSeconds(1.0f);
  std::vector<Brick*> first = Phantoms();
  ASSERT_FALSE(first.empty()) << harness.log().Dump();
  // Five is the number of attempts in a cast. An attempt may place nothing, so fewer phantoms are
  // fine as long as there is one.
  EXPECT_LE(first.size(), 5u);
  // The next cast removes these bricks, so raw pointers could dangle by the time they are checked.
  // A reference can be tested first, and either an empty one or a dead brick counts as gone.
  std::vector<engine::Ref<Brick>> firstRefs;
  for (Brick* b : first) {
    EXPECT_EQ(b->StartingHealth(), 1);
    EXPECT_TRUE(b->ForceNotRolling());
    EXPECT_FALSE(b->IsBeingSpawned());
    firstRefs.emplace_back(b);
  }
  EXPECT_EQ(EnemySummonedBricks::Of(*bat).SummonedBricks().size(), first.size());
  // The late turn has to pass before the next one, and the bat must be back in "Idle" so that the
  // second turn starts from the same state as the first.
  section->Enemies()->EnemyLateTurnStart();
  harness.Step(2);
  ASSERT_TRUE(harness.StepUntil([&] { return bat->BehaviourGraph()->ActiveStateName() == "Idle"; }, 600))
      << bat->BehaviourGraph()->ActiveStateName();
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !bat->IsDoingSpecialRoutine(); }, 6 * 60));
  for (auto& ref : firstRefs) EXPECT_TRUE(!ref || !ref->Alive()) << "the first cast's phantoms are gone";
  // A copy of the list, so that its entries can still be checked after the death has changed the
  // bat's own record.
  const auto second = EnemySummonedBricks::Of(*bat).SummonedBricks();
  ASSERT_FALSE(second.empty());
  bat->Kill();
  for (const auto& ref : second) EXPECT_TRUE(!ref || !ref->Alive()) << "its phantoms die with it";
}

TEST_F(SupportOnBoard, AHealAddsItsShareOfEachBricksStartingHealthOneBrickAFrame) {
  EnemyAnimated* healer =
      Caster({{"action", "HealAllSpell"}, {"HealMultiplier", 0.5}, {"SpawnEffect", nullptr}}, {4, 0, 12},
             {LevelTest::BrickRecord("standard", 1, 0, 10), LevelTest::BrickRecord("standard", 2, 0, 10)});
  ASSERT_NE(healer, nullptr);
  Brick* five = BrickAt(1, 0, 10);
  Brick* seven = BrickAt(2, 0, 10);
  ASSERT_TRUE(five && seven);
  // Current health first, then starting health. The heal is a share of the second number: 0.5 * 5
  // rounds to 2 and lifts 1 to 3, and 0.5 * 7 rounds to 4 and lifts 1 to 5.
  five->SetHealth(1, 5);
  seven->SetHealth(1, 7);
  Go(*healer);
  harness.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(five->Health(), 1) << "it winds up for half a second first";
  ASSERT_TRUE(StepUntilFinished(2)) << harness.log().Dump();
  EXPECT_FLOAT_EQ(five->Health(), 3);
  EXPECT_FLOAT_EQ(seven->Health(), 5);
  // The bare caster kind has no heal helper. That is logged, yet the bricks above were healed all
  // the same.
  EXPECT_TRUE(harness.log().Contains("Heal Spell Helper is NULL on enemy"));
}

TEST_F(SupportOnBoard, AHealOnABoardWithoutBricksWindsUpAndFinishes) {
  EnemyAnimated* healer = Caster({{"action", "HealAllSpell"}, {"SpawnEffect", nullptr}});
  ASSERT_NE(healer, nullptr);
  Go(*healer);
  harness.StepSeconds(0.4f);
  // An empty board does not shorten the spell: after 0.4 seconds it is still winding up.
  EXPECT_FALSE(Finished());
  ASSERT_TRUE(StepUntilFinished(1));
}

// The shipped ghost glows and heals the board's bricks after its flight.
TEST_F(SupportOnBoard, TheShippedGhostHealsTheBoardsBricksOnItsTurn) {
  EnemyAnimated* ghost =
      Place(Shipped("graphs/FSM-ghost.json"), {3, 0, 12}, {LevelTest::BrickRecord("standard", 0, 0, 9, 20)}, "ghost");
  ASSERT_NE(ghost, nullptr);
  Brick* hurt = BrickAt(0, 0, 9);
  ASSERT_NE(hurt, nullptr);
  hurt->SetHealth(5, 20);
  ASSERT_TRUE(harness.StepUntil([&] { return ghost->BehaviourGraph()->ActiveStateName() == "Idle"; }, 300));
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !ghost->IsDoingSpecialRoutine(); }, 6 * 60))
      << ghost->BehaviourGraph()->ActiveStateName() << harness.log().Dump();
  ASSERT_NE(ghost->GetComponent<EnemyHealSpellHelper>(), nullptr);
  // The shipped ghost does carry the helper, so its effect is expected to play once for the one
  // turn, and the log must not report it missing.
  EXPECT_EQ(ghost->GetComponent<EnemyHealSpellHelper>()->TimesPlayed(), 1);
  // The brick starts at 5 of 20, and a tenth of 20 adds 2.
  EXPECT_GE(hurt->Health(), 7.0f) << "a tenth of 20 from the spell";
  EXPECT_FALSE(harness.log().Contains("Heal Spell Helper is NULL"));
}

// The oaf's shield on a board, with a graph that raises it in "Act" on "GO", leaves on "LEAVE".
class ShieldOnBoard : public SummonOnBoard {
 protected:
  // Works like Caster, but passes the action on untouched, so a test that wants "FINISHED" names
  // the event itself. The id "oaf" loads the shipped enemy record, and "LEAVE" gives "Act" a way
  // out before its action is over.
  EnemyAnimated* Shielder(nlohmann::json action) {
    nlohmann::json graph = {
        {"start", "Wait"},
        {"events", {"GO", "FINISHED", "LEAVE"}},
        {"states",
         {{{"name", "Wait"}, {"transitions", {{"GO", "Act"}}}},
          {{"name", "Act"}, {"actions", {action}}, {"transitions", {{"FINISHED", "FINISHED"}, {"LEAVE", "Wait"}}}},
          {{"name", "FINISHED"}}}}};
    EnemyAnimated* oaf = Place(graph, {3, 0, 11}, {}, "oaf");
    if (oaf) _cast = oaf->BehaviourGraph();
    return oaf;
  }
  // Reads the first collider only. The answer is also false when there is no shield or no
  // collider, so a false result means a lowered shield only where a shield is known to exist.
  static bool CollisionOn(EnemyAnimated& enemy) {
    EnemyShield* shield = enemy._enemyShield.Get();
    if (!shield || shield->_shieldColliders.empty() || !shield->_shieldColliders[0]) return false;
    return shield->_shieldColliders[0]->gameObject().activeSelf();
  }
};

TEST_F(ShieldOnBoard, AShieldHeldForwardOrBackwardTurnsTheEnemyToFaceThatWay) {
  for (auto [target, facing] :
       {std::pair{"Forward", engine::Vector3(0, 0, -1)}, {"Backward", engine::Vector3(0, 0, 1)}}) {
    SCOPED_TRACE(target);
    EnemyAnimated* oaf = Shielder(
        {{"action", "ShieldInDirection"}, {"ShieldTarget", target}, {"Duration", 5}, {"FinishedEvent", "FINISHED"}});
    ASSERT_NE(oaf, nullptr);
    // Facing along x is at right angles to both targets, so the dot product starts at 0 and only a
    // real turn can take it past 0.99, which is within about 8 degrees.
    oaf->transform().SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    oaf->BehaviourGraph()->SendEvent("GO");
    // Two seconds leave time to turn and raise the shield, and still lie well inside the hold of
    // 5.
    harness.StepSeconds(2);
    EXPECT_GT(engine::Dot(oaf->FlatFacingDirection(), facing), 0.99f);
    EXPECT_TRUE(CollisionOn(*oaf)) << "held up once raised";
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ShieldOnBoard, LeavingAHoldEarlySendsNothingAndLowersTheShield) {
  EnemyAnimated* oaf = Shielder({{"action", "ShieldInDirection"}, {"Duration", 5}, {"FinishedEvent", "FINISHED"}});
  ASSERT_NE(oaf, nullptr);
  oaf->BehaviourGraph()->SendEvent("GO");
  harness.StepSeconds(2);
  EXPECT_TRUE(CollisionOn(*oaf));
  oaf->BehaviourGraph()->SendEvent("LEAVE");
  // Together with the 2 seconds before, this makes 6, so the end of the 5-second hold has passed
  // by the time the checks run.
  harness.StepSeconds(4);
  EXPECT_EQ(oaf->BehaviourGraph()->ActiveStateName(), "Wait") << "no finished event after the state was left";
  EXPECT_FALSE(CollisionOn(*oaf));
  EXPECT_TRUE(harness.log().Contains("Stopping upper layer"));
}

TEST_F(ShieldOnBoard, RaisingTheShieldTowardThePlayerLeavesItsCollisionAsItWas) {
  EnemyAnimated* oaf = Shielder({{"action", "ShieldTowardsPlayer"}});
  ASSERT_NE(oaf, nullptr);
  // Switched off beforehand, so that an action which turned the collision on would show up in the
  // check below.
  oaf->_enemyShield->EnableShieldCollision(false);
  oaf->BehaviourGraph()->SendEvent("GO");
  harness.StepSeconds(1);
  EXPECT_FALSE(CollisionOn(*oaf));
  EXPECT_TRUE(oaf->GetComponent<engine::Animation>()->IsPlaying(EnemyClips::cSheildBlockHoldClip));
}

TEST_F(ShieldOnBoard, UnmarkedTheGuardNeitherTurnsNorLowersMarkedItTurnsAgainstTheLine) {
  EnemyAnimated* oaf = Shielder({{"action", "ShieldTowardsMarkedDirection"}});
  ASSERT_NE(oaf, nullptr);
  oaf->transform().SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
  oaf->BehaviourGraph()->SendEvent("GO");
  harness.StepSeconds(1);
  EXPECT_GT(engine::Dot(oaf->FlatFacingDirection(), engine::Vector3(1, 0, 0)), 0.99f) << "not marked: it keeps facing";
  EXPECT_TRUE(CollisionOn(*oaf));
  // The line comes in from the player's side, heading away from it; the aim keeps it marked.
  for (int frame = 0; frame < 120; ++frame) {
    // Marked anew on each of the 120 frames, two seconds in all, so the mark is fresh throughout
    // the turn.
    oaf->SetAsMarkedForKill(1, {0, 0, 1});
    harness.Step(1);
  }
  // The line runs towards +z, so facing against it means -z, a quarter turn from the +x the oaf
  // kept while unmarked.
  EXPECT_GT(engine::Dot(oaf->FlatFacingDirection(), engine::Vector3(0, 0, -1)), 0.99f);
}

}  // namespace
