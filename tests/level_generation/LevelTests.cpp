/*
 * Builds a Level from a few hand-written sections and checks how it answers questions about
 * bounds, battles, gates and cells, then runs the texture generators on that level or on tiny
 * grids of cell types. The fixture creates and initialises the Level. A test passes sections
 * through Create, which lays them out as one part, and may then hang gates on them with GateOn.
 * Battles are won by setting the section's flag and reporting the section to the level, with no
 * fight played. Cell types are compared as plain integers, and expected errors are read from a log
 * capture opened before the call.
 */
#include <gtest/gtest.h>

#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/generation/Level.h"
#include "level/generation/LevelCache.h"
#include "level/generation/LevelGate.h"
#include "level/generation/LevelTextures.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/sections/LevelPartData.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace GenerationTest {

using namespace Quenzo;

namespace {

constexpr int kFree = static_cast<int>(EnviromentBrickType::Free);
constexpr int kSolid = static_cast<int>(EnviromentBrickType::Solid);
constexpr int kLiquid = static_cast<int>(EnviromentBrickType::LiquidFlow);

// A teleport gate whose doors open through the level's gate interface.
class TestGate : public TeleportGate, public LevelGate {
 public:
  // Counts calls instead of holding a flag, so a door opened twice would fail the check for
  // exactly one opening.
  int opened = 0;
  // Stays at -1 until OpenDoors runs, which no expected delay equals.
  float delay = -1;
  bool IsLevelEntrance() const override { return IsLevelEntranceGate(); }
  bool IsLevelExit() const override { return IsLevelExitGate(); }
  void OpenDoors(float d) override {
    ++opened;
    delay = d;
  }
};

// x and z are the section's first world cell, w and d its width and depth. GridSize is
// two-dimensional, so its second component runs along z: a section at z = 24 with depth 20 covers
// rows 24 to 43.
LevelSectionData Section(const std::string& id, int x, int z, int w, int d, bool battle = false) {
  LevelSectionData s;
  s.UniqueID = id;
  s.Position = {x, 0, z};
  s.GridSize = {w, d};
  s.IsBattle = battle;
  return s;
}

LevelPartData Part(std::vector<LevelSectionData> sections) {
  LevelPartData p;
  p.UniqueID = "";  // looked up in no catalogue
  p.LevelSectionDatas = std::move(sections);
  return p;
}

}  // namespace

class LevelComponent : public ::testing::Test {
 protected:
  void SetUp() override {
    level = engine::GameObject::Create("Level")->AddComponent<Level>();
    level->Init(nullptr, nullptr, 1);
  }
  // Puts the sections into a single part, in the order given. Tests refer to sections by that
  // order, in GateOn and when counting battles.
  void Create(std::vector<LevelSectionData> sections) {
    level->CreateLevelSectionsFromParts({Part(std::move(sections))}, GenerationSettings());
  }
  // Needs Create to have run first, because the index is looked up in the level's section list and
  // the gate becomes a child of that section's transform.
  TestGate* GateOn(int sectionIndex, bool exit) {
    auto* go =
        engine::GameObject::Create("Gate", &level->LevelSections()[static_cast<size_t>(sectionIndex)]->transform());
    auto* gate = go->AddComponent<TestGate>();
    // The two flags are set as opposites, so a gate is an exit or an entrance and never both.
    gate->_data.IsLevelExitGate = exit;
    gate->_data.IsLevelEntranceGate = !exit;
    return gate;
  }

  // A fixture member, so it is constructed before SetUp creates the Level object.
  engine::testing::Harness harness;
  Level* level = nullptr;
};

TEST_F(LevelComponent, BoundsCoverEverySectionAndTheEnvironmentAddsItsMargin) {
  Create({Section("1-0", 0, 0, 10, 20), Section("1-1", 0, 24, 10, 20)});
  EXPECT_EQ(level->Bounds().position, engine::Vector3Int(0, 0, 0));
  // The first section ends at row 20 and the second runs from 24 to 44, so the depth of 44
  // includes the four empty rows between them.
  EXPECT_EQ(level->Bounds().size, engine::Vector3Int(10, 1, 44));
  EXPECT_EQ(level->EnviromentBounds().position, engine::Vector3Int(-20, 0, -20));
  // The margin is 20 cells on each side: 10 + 2 × 20 = 50 wide and 44 + 2 × 20 = 84 deep. Height
  // gets no margin.
  EXPECT_EQ(level->EnviromentBounds().size, engine::Vector3Int(50, 1, 84));
  level->ClearAll();
  level->CalculateAllBounds();
  EXPECT_EQ(level->Bounds().size, engine::Vector3Int(10, 1, 44)) << "no sections keep the last bounds";
}

TEST_F(LevelComponent, BattleSectionsAreFoundByIndexClampedToTheBattlesThere) {
  Create({Section("1-0", 0, 0, 6, 4), Section("1-1", 0, 4, 7, 10, true), Section("1-2", 0, 14, 6, 1),
          Section("1-3", 0, 15, 7, 10, true)});
  EXPECT_EQ(level->GetTotalBattles(), 2);
  // Battle indexes count battle sections only, so 1-1 is battle 0 and 1-3 is battle 1. An index of
  // -3 is raised to 0, and 99 is lowered to 1.
  EXPECT_EQ(level->GetSectionForBattle(-3)->UniqueID(), "1-1");
  EXPECT_EQ(level->GetSectionForBattle(1)->UniqueID(), "1-3");
  EXPECT_EQ(level->GetSectionForBattle(99)->UniqueID(), "1-3");
  EXPECT_EQ(level->GetLevelSectionFromID("1-2")->UniqueID(), "1-2");
  EXPECT_EQ(level->GetLevelSectionFromID("9-9"), nullptr);
  // Section 1-2 is one row deep, so row 14 tests both borders: 1-1 ends at row 13 and 1-3 starts
  // at row 15.
  EXPECT_EQ(level->GetLevelSectionFromWorldCell({3, 0, 14})->UniqueID(), "1-2");
  level->ClearAll();
  Create({Section("2-0", 0, 0, 6, 4)});
  // With no battle section there is no index to clamp to, so the answer is null.
  EXPECT_EQ(level->GetSectionForBattle(0), nullptr);
  engine::LogCapture log;
  EXPECT_EQ(level->GetPositionMarkerFromID("level-start"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Could not find PositionMarker with id 'level-start'"));
}

TEST_F(LevelComponent, TheLowestSectionIsTheEarlierOfTwoAtTheSameRow) {
  // 1-0 and 1-1 both start at row 3. The winner has the larger x, so list order settles the tie
  // and not the column.
  Create({Section("1-0", 8, 3, 6, 4), Section("1-1", 0, 3, 6, 4), Section("1-2", 0, 7, 6, 4)});
  EXPECT_EQ(level->GetLowestSection()->UniqueID(), "1-0");
}

TEST_F(LevelComponent, TheExitGateOpensOnceEveryBattleIsWonAndNotBefore) {
  Create({Section("1-0", 0, 0, 6, 4), Section("1-1", 0, 4, 7, 10, true), Section("1-2", 0, 14, 7, 10, true)});
  TestGate* exit = GateOn(2, true);
  TestGate* entrance = GateOn(0, false);
  EXPECT_EQ(level->LocateExitTeleportGate(), exit);
  EXPECT_EQ(level->LocateEntranceTeleportGate(), entrance);
  // Asking directly must not open the door either while no battle is won.
  level->CheckOpenExitGateDoor();
  EXPECT_EQ(exit->opened, 0);
  // The flag is set first and the section reported afterwards, as the level would find things
  // after a real win.
  level->GetSectionForBattle(0)->_battleComplete = true;
  level->SectionBattleComplete(level->GetSectionForBattle(0));
  EXPECT_EQ(exit->opened, 0) << "one battle is still to win";
  level->GetSectionForBattle(1)->_battleComplete = true;
  level->SectionBattleComplete(level->GetSectionForBattle(1));
  EXPECT_EQ(exit->opened, 1);
  EXPECT_FLOAT_EQ(exit->delay, 2.0f);
  EXPECT_EQ(entrance->opened, 0);
}

TEST_F(LevelComponent, BattlesWonBeforeTheBuildAreCompleteOnLoadAndALevelWithoutAnExitStaysQuiet) {
  // The ids have to be handed over before Create, because the sections take up their completed
  // state while they are built.
  level->SetCompletedBattles({"1-1"});
  Create({Section("1-0", 0, 0, 6, 4), Section("1-1", 0, 4, 7, 10, true)});
  EXPECT_TRUE(level->GetSectionForBattle(0)->BattleComplete());
  engine::LogCapture log;
  // The only battle is already won, so the check gets as far as wanting an exit gate, and none
  // exists here.
  level->CheckOpenExitGateDoor();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(LevelComponent, TheCacheMirrorsTheSectionsCellsAndAnswersOutsideAsSolid) {
  auto cutout = Section("1-1", 0, 24, 10, 20);
  cutout.IsCutout = true;
  auto ground = Section("1-0", 0, 0, 10, 20);
  auto rock = std::make_shared<BrickData>();
  rock->Type = BrickType::Enviroment;
  rock->EnvBrickType = kSolid;
  rock->IsRemoveableOnComplete = true;
  rock->PositionX = 3;
  rock->PositionZ = 2;
  ground.EnviromentBrickData = {rock};
  Create({ground, cutout});
  auto* cache = level->LevelAreaCache();
  cache->UpdateCache();
  ASSERT_TRUE(cache->CacheReady());
  // The table covers the environment bounds, 50 × 84 = 4200 cells, and not just the sections.
  ASSERT_EQ(cache->BrickTypeArray().size(), 4200u);
  const auto env = level->EnviromentBounds();
  // These coordinates count from the corner of the environment bounds, not from the world origin.
  // Cell (3, 2) is world cell (-17, -18), and its index is 3 + 2 × 50 = 103, the entry read next.
  EXPECT_EQ(cache->GetEnviromentBrickTypeAtPosition(3, 2), kSolid) << "the margin belongs to no section";
  EXPECT_EQ(cache->BrickTypeArray()[103], kSolid);
  // Here the coordinates are world cells. The ground section starts at the origin, so the rock's
  // own position (3, 2) is also its world cell.
  EXPECT_EQ(level->GetWorldCellType(3, 2, true), kSolid);
  EXPECT_TRUE(level->GetIsRemoveable(3, 2));
  EXPECT_EQ(level->GetWorldCellType(4, 2, true), kFree);
  EXPECT_TRUE(level->IsWorldCellOpen(4, 2, true));
  EXPECT_FALSE(level->IsWorldCellOpen(3, 2, true));
  EXPECT_EQ(level->GetWorldCellType(5, 30, true), kLiquid) << "an empty cell of a cutout section";
  EXPECT_TRUE(level->IsWorldCellOpen(5, 30, true));
  // One column left of the bounds is -21. It counts as closed, and the type lookup below reports
  // it as solid with an error.
  EXPECT_FALSE(level->IsWorldCellOpen(env.position.x - 1, 0, true));
  engine::LogCapture log;
  EXPECT_EQ(level->GetWorldCellType(env.position.x - 1, 0, true), kSolid);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Getting point outside enviroment bounds! worldX = " +
                                                   std::to_string(env.position.x - 1) + ", worldZ = 0"));
  // Cell (-5, -5) lies inside the environment margin but outside both sections, and this form of
  // the query answers solid there.
  EXPECT_EQ(level->GetWorldCellType(-5, -5, false), kSolid) << "no section covers it";
  level->Init(nullptr, nullptr, 1);
  EXPECT_FALSE(cache->CacheReady());
  EXPECT_EQ(cache->BrickTypeArray().size(), 4200u) << "the old table stays until the next update";
}

TEST_F(LevelComponent, PixelValuesAndCellTypesConvertBothWays) {
  // Covers types 0 to 254. A rounding slip in either direction would bring back a neighbouring
  // type.
  for (int t = 0; t < 255; ++t) EXPECT_EQ(Level::PixelToWorldCellType(Level::WorldCellTypeToPixel(t)), t) << t;
}

TEST_F(LevelComponent, TheWalkableTextureIsBlackOnOpenCellsAndWhiteUnderEnvironmentBricks) {
  auto ground = Section("1-0", 0, 0, 10, 20);
  auto rock = std::make_shared<BrickData>();
  rock->Type = BrickType::Enviroment;
  rock->PositionX = 1;
  rock->PositionZ = 1;
  ground.EnviromentBrickData = {rock};
  Create({ground, Section("1-1", 0, 24, 10, 20)});
  auto texture = LevelTextureGenerator::GenerateGroundWalkableTex(*level);
  // The texture spans the level's bounds without the environment margin, so a texel is a world
  // cell here: the bounds start at (0, 0).
  EXPECT_EQ(texture->width, 10);
  EXPECT_EQ(texture->height, 44);
  EXPECT_FLOAT_EQ(texture->Channel(0, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(texture->Channel(1, 1, 0), 1.0f);
  EXPECT_FLOAT_EQ(texture->Channel(5, 21, 0), 1.0f) << "the gap between the sections";
  EXPECT_FLOAT_EQ(texture->Channel(5, 21, 3), 1.0f);
}

TEST_F(LevelComponent, TheDistanceFieldRisesFromTheBorderOfOpenGround) {
  // 6 × 5 cells, free in the middle column band, solid around.
  const int w = 6, h = 5;
  std::vector<int> types(static_cast<size_t>(w * h), kSolid);
  for (int z = 1; z < h - 1; ++z) types[static_cast<size_t>(3 + z * w)] = kFree;
  LevelTexture texture(w, h, "field");
  // Red and alpha start with values of their own, which shows that the generator writes only green
  // and blue.
  texture.SetPixel(0, 0, 0.4f, 0, 0, 0.6f);
  LevelTextureGenerator::GenerateGroundDistanceField(types, texture, 2.0f, 4.0f);
  // Cell (2, 2) is solid and touches the free column at x = 3, so its distance is 0. The free cell
  // beside it is one step away, and 1 / 2 = 0.5. The tolerance of 1 / 255 is one step of an 8-bit
  // channel.
  EXPECT_FLOAT_EQ(texture.Channel(2, 2, 1), 0.0f) << "an edge cell";
  EXPECT_NEAR(texture.Channel(3, 2, 1), 0.5f, 1.0f / 255) << "free, one cell from the edge, ground falloff 2";
  EXPECT_FLOAT_EQ(texture.Channel(3, 2, 2), 0.0f);
  EXPECT_FLOAT_EQ(texture.Channel(2, 2, 2), 1.0f);
  EXPECT_NEAR(texture.Channel(0, 0, 0), 0.4f, 1.0f / 255) << "red and alpha are kept";
  EXPECT_NEAR(texture.Channel(0, 0, 3), 0.6f, 1.0f / 255);
  // The outer ring never holds an edge cell, even beside open ground.
  std::vector<int> ring(static_cast<size_t>(w * h), kSolid);
  // The free corner has solid neighbours, so an edge would be found here if the outer ring were
  // searched.
  ring[0] = kFree;
  LevelTexture second(w, h, "ring");
  LevelTextureGenerator::GenerateGroundDistanceField(ring, second, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(second.Channel(0, 0, 1), 1.0f) << "no edge at all: 999 over the falloff, clamped";
}

TEST_F(LevelComponent, TheLiquidFillReachesDiagonalNeighboursAsOneRegion) {
  const int w = 4, h = 4;
  std::vector<int> types(static_cast<size_t>(w * h), kSolid);
  // The three liquid cells (0, 0), (1, 1) and (2, 2) touch only at their corners, so a fill that
  // looked in four directions would stop at the first.
  types[0] = kLiquid;
  types[static_cast<size_t>(1 + 1 * w)] = kLiquid;
  types[static_cast<size_t>(2 + 2 * w)] = kLiquid;
  LevelTexture texture(w, h, "liquid");
  engine::LogCapture log;
  LevelTextureGenerator::GenerateLiquidFlow(types, texture);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Steps 1, 1, 2 give the grey bands 0.05, 0.05 and 0.1; other cells hold -99 / 20 banded.
  EXPECT_NEAR(texture.Channel(0, 0, 0), 0.05f, 1.0f / 255);
  EXPECT_NEAR(texture.Channel(1, 1, 0), 0.05f, 1.0f / 255);
  EXPECT_NEAR(texture.Channel(2, 2, 0), 0.10f, 1.0f / 255);
  // A cell without liquid: -99 / 20 = -4.95 lies 0.05 above -5, so it ends up with the same grey
  // as step 1.
  EXPECT_NEAR(texture.Channel(3, 0, 0), 0.05f, 1.0f / 255);
}

}  // namespace GenerationTest
