/*
 * Builds a small board for each test, asks the section's spawner to put bricks or enemies on it,
 * and checks what lands, at which level, and what is logged on a refusal. The fixture registers a
 * recording effect and a bare enemy under template names, so a spawn by ID yields an effect that
 * remembers the damageable it was given. BuildWith has to run before anything reads the section or
 * its spawner. Later tests cover formations, which are turned into a list of bricks and cells, and
 * the queries that offer cells to spawn on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "config/AllDamageablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionSpawner.h"
#include "level/sections/SpawnEffectBase.h"

using namespace Quenzo;
using Stack = LevelSectionSpawner::StackMode;

namespace {

// Both overloads store into the same reference, so a test finds out what was spawned by casting it
// to Brick or SummonedEnemy.
class NotedSpawnEffect : public SpawnEffectBase {
 public:
  engine::Ref<Damageable> assigned;
  void AssignDamageable(Brick& brick) override { assigned = &brick; }
  void AssignDamageable(BoardEnemy& enemy) override { assigned = &enemy; }
};

// The least a board enemy needs to be spawned: it keeps its record and model for inspection, and
// its movement overrides do nothing, so it stays in the cell where it was placed.
class SummonedEnemy : public BoardEnemy {
 public:
  EnemyData record;
  engine::Ref<engine::GameObject> model;
  const EnemyData& RecordOnBoard() const override { return record; }
  const EnemyConfig* Config() const override { return nullptr; }
  bool LandingFromRolling() const override { return false; }
  void MoveEnemyToRolledPosition(int, Brick&) override {}
  void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int) override {}
  // Hands back the child made by the template below instead of creating one, so the test can look
  // at the same object the spawner received.
  engine::GameObject* SpawnModel() const override { return model.Get(); }
  void InitOnBoard(const EnemyData& data, LevelSection& section) override {
    // The record is copied whole, so a test can read back the level and cell chosen by the
    // spawner. Health is a fixed 10 whatever the level.
    record = data;
    Hittable::Init(&section);
    SetHealth(10, 10);
    transform().SetLocalPosition(data.GridPosition);
  }
};

// A 10 × 14 board: rows up to 7 are the aiming and attack rows, (2, 10) is environment.
class Spawner : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the templates and the catalogue entry are added on top of
    // it.
    LevelTest::LevelFixture::SetUp();
    engine::Templates::Register("SpawnerTestEffect",
                                [](engine::GameObject& go) { go.AddComponent<NotedSpawnEffect>(); });
    engine::Templates::Register("SpawnerTestEnemy", [](engine::GameObject& go) {
      auto* enemy = go.AddComponent<SummonedEnemy>();
      // The model is created along with the component, so it already exists when SpawnModel is
      // asked for it.
      enemy->model = engine::GameObject::Create("Model", &go.transform());
    });
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    DamageablePrefab imp;
    // The catalogue entry ties the two names together: tests ask for the ID "imp", and the prefab
    // name leads to the template registered above.
    imp.Prefab.name = "SpawnerTestEnemy";
    imp.EnemyConfig = std::make_shared<EnemyConfig>();
    imp.EnemyConfig->ID = "imp";
    catalogue->AllEnemies.push_back(imp);
  }

  LevelSection& BuildWith(const std::vector<BrickData>& bricks) {
    LevelSectionData record = LevelTest::Record(10, 14);
    record.BrickData = bricks;
    // The environment brick goes into its own list in the record, not into BrickData, so even
    // BuildWith({}) gives a board with one cell taken by the environment.
    auto env = std::make_shared<BrickData>(LevelTest::BrickRecord("enviroment", 2, 0, 10));
    record.EnviromentBrickData.push_back(env);
    return Build(record);
  }
  LevelSectionSpawner& Spawn() { return *section->Spawner(); }
  // The health is a float, 12.0f, which together with the trailing flag picks the brick form of
  // the spawner call; the enemy form takes an integer level and no flag. The static_cast holds
  // because the template named here adds a NotedSpawnEffect, and a null result stays null.
  NotedSpawnEffect* SpawnBrick(const std::string& id, engine::Vector3Int cell, SpawnMode mode, Stack stack) {
    return static_cast<NotedSpawnEffect*>(Spawn().SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
        {"SpawnerTestEffect"}, id, 12.0f, cell, mode, stack, false));
  }
  static std::vector<BrickData> Column(int x, int z, int height) {
    std::vector<BrickData> out;
    // Levels are filled from 0 upwards without gaps, so a height of 3 gives bricks at y 0, 1 and 2
    // and the next free level is 3. A height of 0 gives an empty list.
    for (int y = 0; y < height; ++y) out.push_back(LevelTest::BrickRecord("standard", x, y, z));
    return out;
  }
};

}  // namespace

TEST_F(Spawner, EverySectionHasASpawnerThatKnowsIt) {
  BuildWith({});
  ASSERT_NE(section->Spawner(), nullptr);
  EXPECT_EQ(section->Spawner()->_levelSection.Get(), section);
  // Addresses are compared: the spawner must sit on the section's own game object, not on a child.
  EXPECT_EQ(&section->Spawner()->gameObject(), &section->gameObject());
}

// One spawn request with its expected outcome. The two levels matter only when spawns is true,
// because the test returns early for a refusal.
struct BrickSpawnCase {
  // Becomes the last part of the generated test's name, so it must be unique in the table and use
  // only letters, digits and underscores.
  const char* name;
  int columnHeight;  // standard bricks stacked at (4, 11)
  const char* id;
  engine::Vector3Int cell;
  SpawnMode mode;
  Stack stack;
  bool spawns;
  int level;         // of the new brick
  int effectLevel;   // of its effect
  const char* line;  // an error line that must appear, or ""
};

class BrickSpawnModes : public Spawner, public ::testing::WithParamInterface<BrickSpawnCase> {};

// Runs one row: build the column, make the request, then follow either the refusal branch or the
// full check of the new brick and its effect.
TEST_P(BrickSpawnModes, FollowTheStackAndSpawnRules) {
  const BrickSpawnCase& c = GetParam();
  BuildWith(Column(4, 11, c.columnHeight));
  // Counted after the board is built, so the bricks of the column don't disturb the comparison. A
  // refusal must leave this number unchanged, and a spawn must raise it by exactly one.
  const size_t before = section->Bricks()->BricksInsideSection().size();
  // Capturing starts after the build, so messages logged while the board was made can't satisfy or
  // spoil the checks below.
  engine::LogCapture log;
  NotedSpawnEffect* effect = SpawnBrick(c.id, c.cell, c.mode, c.stack);
  if (*c.line) {
    EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
  }
  if (!c.spawns) {
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(section->Bricks()->BricksInsideSection().size(), before);
    // A refusal for which the row names no message must be silent at error level. Being turned
    // down by the stacking modes is an ordinary answer, as in StackAboveInTheAttackRows, whereas
    // NoStack on the same cell reports the lack of space.
    if (!*c.line) {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    }
    return;
  }
  ASSERT_NE(effect, nullptr) << log.Dump();
  auto* brick = dynamic_cast<Brick*>(effect->assigned.Get());
  ASSERT_NE(brick, nullptr);
  EXPECT_EQ(section->Bricks()->BricksInsideSection().size(), before + 1);
  // The height comes from the row's level and not from the requested y: NoStackOnAFreeCell asks
  // for (3, 5, 10) and must get (3, 0, 10).
  EXPECT_EQ(brick->GridPosition(), (engine::Vector3Int{c.cell.x, c.level, c.cell.z}));
  EXPECT_FLOAT_EQ(brick->Health(), 12.0f);
  // No frame is stepped after the request, so the brick is still in its spawning state with its
  // model hidden.
  EXPECT_TRUE(brick->IsBeingSpawned());
  ASSERT_NE(brick->Model(), nullptr);
  EXPECT_FALSE(brick->Model()->activeSelf()) << "the effect reveals the model";
  // The effect hangs under the bricks' container, so its local position can be compared directly
  // with the grid cell.
  EXPECT_EQ(&effect->transform().parent()->gameObject(), &section->Bricks()->gameObject());
  const engine::Vector3 at = effect->transform().localPosition();
  EXPECT_EQ(at, (engine::Vector3{static_cast<float>(c.cell.x), static_cast<float>(c.effectLevel),
                                 static_cast<float>(c.cell.z)}));
}

// The rows probe both sides of each limit. Columns run 0 to 9 and rows 0 to 13, so z 14 is off the
// board; row 7 is refused and row 8 accepted. A wide brick also covers the column to its right: at
// x 9 it would leave the board, at x 8 it fits, and at x 3 it collides with the stack at x 4. On a
// stack of three, StackAbove with DropIn lands at level 3, but with FromGround the brick starts at
// level 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BrickSpawnModes,
    ::testing::Values(
        BrickSpawnCase{
            "NoStackOnAFreeCell", 0, "standard", {3, 5, 10}, SpawnMode::DropIn, Stack::NoStack, true, 0, 0, ""},
        BrickSpawnCase{"NoStackOnAStack",
                       1,
                       "standard",
                       {4, 0, 11},
                       SpawnMode::DropIn,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "[LevelSectionSpawner] No space at intended spawn position: (4, 0, 11)"},
        BrickSpawnCase{"NoStackOnATallStack",
                       3,
                       "standard",
                       {4, 0, 11},
                       SpawnMode::FromGround,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "No space at intended spawn position"},
        BrickSpawnCase{
            "StackAboveDropsOnTop", 3, "standard", {4, 0, 11}, SpawnMode::DropIn, Stack::StackAbove, true, 3, 3, ""},
        BrickSpawnCase{"StackAboveFromGroundStartsAtTheGround",
                       3,
                       "standard",
                       {4, 0, 11},
                       SpawnMode::FromGround,
                       Stack::StackAbove,
                       true,
                       0,
                       0,
                       ""},
        BrickSpawnCase{
            "StackBelowDropsOnTop", 2, "standard", {4, 0, 11}, SpawnMode::DropIn, Stack::StackBelow, true, 2, 2, ""},
        BrickSpawnCase{"StackRandomDropsIn",
                       1,
                       "standard",
                       {4, 0, 11},
                       SpawnMode::FromGround,
                       Stack::StackRandom,
                       true,
                       0,
                       0,
                       "[LevelSectionSpawner] Random stack not setup yet, using drop in"},
        BrickSpawnCase{"NoStackInTheAttackRows",
                       0,
                       "standard",
                       {3, 0, 7},
                       SpawnMode::DropIn,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "No space at intended spawn position: (3, 0, 7)"},
        BrickSpawnCase{"StackAboveInTheAttackRows",
                       0,
                       "standard",
                       {3, 0, 7},
                       SpawnMode::DropIn,
                       Stack::StackAbove,
                       false,
                       0,
                       0,
                       ""},
        BrickSpawnCase{"StackRandomInTheAttackRows",
                       0,
                       "standard",
                       {3, 0, 7},
                       SpawnMode::DropIn,
                       Stack::StackRandom,
                       false,
                       0,
                       0,
                       ""},
        BrickSpawnCase{"FirstRowPastTheAttackRows",
                       0,
                       "standard",
                       {3, 0, 8},
                       SpawnMode::DropIn,
                       Stack::StackAbove,
                       true,
                       0,
                       0,
                       ""},
        BrickSpawnCase{
            "OnAnEnvironmentBrick", 0, "standard", {2, 0, 10}, SpawnMode::DropIn, Stack::StackBelow, false, 0, 0, ""},
        BrickSpawnCase{
            "PastTheFarEdge", 0, "standard", {3, 0, 14}, SpawnMode::DropIn, Stack::StackAbove, false, 0, 0, ""},
        BrickSpawnCase{
            "WideBrickAtTheLastColumn", 0, "wide", {9, 0, 12}, SpawnMode::DropIn, Stack::StackAbove, false, 0, 0, ""},
        BrickSpawnCase{"WideBrickBeforeTheLastColumn",
                       0,
                       "wide",
                       {8, 0, 12},
                       SpawnMode::DropIn,
                       Stack::StackAbove,
                       true,
                       0,
                       0,
                       ""},
        BrickSpawnCase{"WideBrickOverlappingAStack",
                       1,
                       "wide",
                       {3, 0, 11},
                       SpawnMode::DropIn,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "No space at intended spawn position: (3, 0, 11)"},
        BrickSpawnCase{"EnemyIdInTheBrickForm",
                       0,
                       "imp",
                       {3, 0, 10},
                       SpawnMode::DropIn,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "[LevelSectionSpawner] Using wrong function for enemies, use enemy *Level* not *Health* with "
                       "ID 'imp'"},
        BrickSpawnCase{"UnknownId",
                       0,
                       "nope",
                       {3, 0, 10},
                       SpawnMode::DropIn,
                       Stack::NoStack,
                       false,
                       0,
                       0,
                       "[LevelSectionSpawner] Could not find Damageable with ID 'nope'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spawner, AStackModeOutsideTheEnumerationSpawnsNothing) {
  BuildWith({});
  // The cell (3, 0, 10) is one the table shows to be free for NoStack, so the refusal can only
  // come from the mode value 4.
  EXPECT_EQ(SpawnBrick("standard", {3, 0, 10}, SpawnMode::DropIn, static_cast<Stack>(4)), nullptr);
  EXPECT_TRUE(section->Bricks()->BricksInsideSection().empty());
}

TEST_F(Spawner, AMissingEffectTemplateSpawnsNothing) {
  BuildWith({});
  engine::LogCapture log;
  EXPECT_EQ(Spawn().SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
                {"NoSuchEffect"}, "standard", 5.0f, {3, 0, 10}, SpawnMode::DropIn, Stack::NoStack, false),
            nullptr);
  // The failed request must not leave a brick behind without an effect to reveal it.
  EXPECT_TRUE(section->Bricks()->BricksInsideSection().empty());
  EXPECT_TRUE(log.Contains("[LevelSectionSpawner] No spawn effect template 'NoSuchEffect'")) << log.Dump();
}

TEST_F(Spawner, ASpawnedBrickCountsForTheStackAndForCompletion) {
  BuildWith({});
  ASSERT_NE(SpawnBrick("standard", {5, 0, 12}, SpawnMode::DropIn, Stack::StackAbove), nullptr);
  // The same cell is asked for twice. The first brick takes level 0 and the second goes on top at
  // level 1, which gives the height of 2 checked next. No frame passes in between, so a brick
  // counts while it is still being spawned.
  ASSERT_NE(SpawnBrick("standard", {5, 0, 12}, SpawnMode::DropIn, Stack::StackAbove), nullptr);
  EXPECT_EQ(section->Bricks()->GetHeightAtXZPositionLocal(5, 12), 2);
  EXPECT_FALSE(section->CompleteCheck());
}

TEST_F(Spawner, EnemiesSpawnThroughTheEnemyForm) {
  BuildWith(Column(4, 11, 2));
  // The integer 3 is the enemy's level, not its health, and selects the enemy form.
  auto* effect = static_cast<NotedSpawnEffect*>(Spawn().SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
      {"SpawnerTestEffect"}, "imp", 3, {4, 0, 11}, SpawnMode::DropIn, Stack::StackAbove));
  ASSERT_NE(effect, nullptr);
  auto* enemy = dynamic_cast<SummonedEnemy*>(effect->assigned.Get());
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->record.EnemyLevel, 3);
  // Two bricks stand at (4, 11), at levels 0 and 1, so the enemy stands at level 2.
  EXPECT_EQ(enemy->GridPosition(), (engine::Vector3Int{4, 2, 11}));
  EXPECT_EQ(&enemy->transform().parent()->gameObject(), &section->Enemies()->gameObject());
  // The enemy must be listed in the section as well as parented to its container, and listed once.
  ASSERT_EQ(section->Enemies()->EnemiesInsideSection().size(), 1u);
  EXPECT_EQ(section->Enemies()->EnemiesInsideSection()[0].Get(), enemy);
  EXPECT_FALSE(enemy->model->activeSelf());
  EXPECT_EQ(effect->transform().localPosition(), (engine::Vector3{4, 2, 11})) << "the effect stands with the enemy";

  // The new enemy now fills its column for a spawn that needs room.
  engine::LogCapture log;
  EXPECT_EQ(Spawn().SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
                {"SpawnerTestEffect"}, "imp", 1, {4, 0, 11}, SpawnMode::FromGround, Stack::NoStack),
            nullptr);
  EXPECT_TRUE(log.Contains("No space at intended spawn position: (4, 0, 11)")) << log.Dump();
  // The brick form must refuse the occupied cell just as the enemy form did.
  EXPECT_EQ(SpawnBrick("standard", {4, 0, 11}, SpawnMode::DropIn, Stack::NoStack), nullptr);
}

// Mirrors the table row EnemyIdInTheBrickForm: the cell is free and the effect exists, so the kind
// of ID alone causes the refusal, and neither list may grow.
TEST_F(Spawner, ABrickIdInTheEnemyFormIsRefused) {
  BuildWith({});
  engine::LogCapture log;
  EXPECT_EQ(Spawn().SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
                {"SpawnerTestEffect"}, "standard", 1, {3, 0, 10}, SpawnMode::DropIn, Stack::NoStack),
            nullptr);
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Error, "[LevelSectionSpawner] Logic not setup for damageable with ID: standard"))
      << log.Dump();
  EXPECT_TRUE(section->Enemies()->EnemiesInsideSection().empty());
  EXPECT_TRUE(section->Bricks()->BricksInsideSection().empty());
}

namespace {

// A formation `width` × 3 with bricks at columns 0 and `width` − 1 of row 0, and one brick
// the catalogue does not hold.
std::shared_ptr<BattleFormationConfig> Formation(int width) {
  LevelSectionData record = LevelTest::Record(width, 3);
  // The last argument is the health. The values 7 and 9 differ so that the caller can tell which
  // brick came out in which place.
  record.BrickData.push_back(LevelTest::BrickRecord("standard", 0, 0, 0, 7));
  record.BrickData.push_back(LevelTest::BrickRecord("ghost", 1, 0, 1, 7));
  record.BrickData.push_back(LevelTest::BrickRecord("fixed", width - 1, 0, 0, 9));
  nlohmann::ordered_json part;
  // The config carries its section as JSON text, so the record is wrapped under this key and
  // dumped to a string for the spawner to parse again.
  part["LevelSectionData"] = record.ToJsonValue();
  auto formation = std::make_shared<BattleFormationConfig>();
  formation->ID = "pair";
  formation->JSON = part.dump();
  return formation;
}

}  // namespace

TEST_F(Spawner, FormationBricksArePlacedAroundTheCentre) {
  BuildWith({});
  // An odd and an even width share one expected corner, because half the size is rounded down: 4 -
  // 5/2 and 4 - 4/2 are both 2, and for the depth of 3, 12 - 3/2 is 11. The last column then falls
  // on x 6 or x 5.
  for (int width : {5, 4}) {
    auto formation = Formation(width);
    engine::LogCapture log;
    // The centre's y of 7 must not reach the result, whose cells are at level 0. The second pass
    // needs (2, 0, 11) to be clear again under NoStack, so the call may only report bricks and not
    // place them.
    const auto bricks = Spawn().GetSafeBricksClearToEnterFromFormation(*formation, {4, 7, 12}, Stack::NoStack);
    // Two of the three bricks remain: the unknown "ghost" is skipped with a logged line and
    // doesn't spoil the rest.
    ASSERT_EQ(bricks.size(), 2u) << "width " << width;
    EXPECT_EQ(bricks[0].Cell, (engine::Vector3Int{2, 0, 11})) << "width " << width;
    EXPECT_EQ(bricks[0].Brick->BrickConfig->ID, "standard");
    EXPECT_FLOAT_EQ(bricks[0].Health, 7);
    EXPECT_EQ(bricks[1].Cell, (engine::Vector3Int{2 + width - 1, 0, 11}));
    EXPECT_FLOAT_EQ(bricks[1].Health, 9);
    EXPECT_TRUE(log.Contains("names brick 'ghost' that has no template")) << log.Dump();
  }
}

TEST_F(Spawner, FormationBricksKeepOnlyThoseTheModeAllows) {
  BuildWith(Column(6, 10, 1));
  auto formation = Formation(5);  // bricks land at (2, 10), on the environment, and (6, 10), on a brick
  EXPECT_TRUE(Spawn().GetSafeBricksClearToEnterFromFormation(*formation, {4, 0, 11}, Stack::NoStack).empty());
  const auto stacked = Spawn().GetSafeBricksClearToEnterFromFormation(*formation, {4, 0, 11}, Stack::StackAbove);
  ASSERT_EQ(stacked.size(), 1u);
  // The cell keeps y 0 although a brick already stands there: StackAbove lets the brick through,
  // but the list doesn't raise it to the top of the stack. The environment cell stays closed in
  // both modes.
  EXPECT_EQ(stacked[0].Cell, (engine::Vector3Int{6, 0, 10}));
}

TEST_F(Spawner, AnUnreadableFormationGivesNoBricks) {
  BuildWith({});
  BattleFormationConfig formation;
  formation.JSON = "{ not json";
  engine::LogCapture log;
  // Text that can't be parsed has to end in an empty list and a log line; an escaping exception
  // would fail the test.
  EXPECT_TRUE(Spawn().GetSafeBricksClearToEnterFromFormation(formation, {4, 0, 11}, Stack::NoStack).empty());
  EXPECT_TRUE(log.Contains("[LevelSectionSpawner] Formation")) << log.Dump();
}

TEST_F(Spawner, PotentialCellsLeaveOutTakenCellsUpperLevelsAndTheAimingRows) {
  BuildWith(Column(4, 11, 2));
  const auto* generator = section->Bounds()->GetBoundsGenerator();
  ASSERT_NE(generator, nullptr);
  const engine::BoundsInt playable = generator->PlayableAreaBoundsIntLocal();
  // The same area is listed twice with opposite flags: this list is the wide one, and the next is
  // the filtered one that must be smaller.
  const auto all =
      Spawn().GetPotentialGridPositionsWithinBounds(LevelSectionBounds::BoundsArea::PlayableArea, false, true);
  const auto free =
      Spawn().GetPotentialGridPositionsWithinBounds(LevelSectionBounds::BoundsArea::PlayableArea, true, false);
  // Without this the loop over the filtered cells could pass by having nothing to check.
  ASSERT_FALSE(free.empty());
  EXPECT_GT(all.size(), free.size());
  for (const auto& c : all) EXPECT_TRUE(playable.Contains(c));
  bool anyUpper = false;
  for (const auto& c : all) anyUpper = anyUpper || c.y > 0;
  // Whether upper levels can appear depends on the height of the playable box, so the expectation
  // is taken from the box: they must show up if it has more than one level and must not otherwise.
  EXPECT_EQ(anyUpper, playable.size.y > 1);
  const float aimingZ = section->GetAimingTrigger()->transform().localPosition().z;
  for (const auto& c : free) {
    EXPECT_EQ(c.y, 0);
    // The limit is read from the trigger's actual position, and the comparison is strict, so a
    // cell exactly on it fails.
    EXPECT_GT(static_cast<float>(c.z), aimingZ + 3 + 1);
    EXPECT_FALSE(c.x == 4 && c.z == 11) << "a brick stands there";
  }
  // Order: x fastest, then y, then z.
  for (size_t i = 1; i < all.size(); ++i) {
    // Neighbours are compared strictly, which also rules out duplicates. For example (1, 0, 8)
    // comes before (0, 1, 8), and both come before (0, 0, 9).
    const auto a = all[i - 1], b = all[i];
    EXPECT_TRUE(a.z < b.z || (a.z == b.z && (a.y < b.y || (a.y == b.y && a.x < b.x))));
  }
}

TEST_F(Spawner, ARandomSpotLiesInThePlayableBox) {
  BuildWith({});
  const engine::BoundsInt playable = section->Bounds()->GetBoundsGenerator()->PlayableAreaBoundsIntLocal();
  // The spot differs from call to call, so many draws are tested, and just for lying inside the
  // box, not for a particular cell.
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(playable.Contains(Spawn().GetRandomFreeSpotInPlayableAreaLocal()));
}
