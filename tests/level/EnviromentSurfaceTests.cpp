/*
 * Tests how a section's surroundings are built: raised ground at its sides and ends, brick
 * colliders, floor, containing walls, gate wall and props. DrawnLevel answers the builders'
 * questions about cells from rows of text, and the fixture creates sections and the components to
 * be tested. Most tests draw a level, run one builder and compare the resulting rectangles,
 * colliders or objects with values worked out from the drawing. Later ones also win the section or
 * step time to see what is switched off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/BrickConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/LevelSectionGate.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnviroment.h"
#include "level/sections/LevelSectionObjects.h"

using namespace Quenzo;
using T = EnviromentBrickType;

namespace {

// A level drawn as rows of text, row 0 at world z = area z: '.' Free, '#' Solid, '~' LiquidFlow,
// 'o' Hole, 'S' a cell of an active section (open ground). Outside the drawing is Solid.
class DrawnLevel : public EnviromentLevel {
 public:
  // The area is what the rows draw, environment margin included, while bounds holds the level's
  // own cells. Both are in world cells, and the area's position decides where the first character
  // lies.
  DrawnLevel(std::vector<std::string> rows, engine::BoundsInt area, engine::BoundsInt bounds, int offset = 2)
      : _rows(std::move(rows)), _area(area), _bounds(bounds), _offset(offset) {}
  // An 'S' counts as Free here; only IsWorldCellInsideSection tells it from open ground.
  // Characters that are not listed, '#' among them, end up as Solid.
  T GetWorldCellType(int x, int z) const override {
    switch (Char(x, z)) {
      case '.':
      case 'S':
        return T::Free;
      case '~':
        return T::LiquidFlow;
      case 'o':
        return T::Hole;
      default:
        return T::Solid;
    }
  }
  bool GetIsRemoveable(int, int) const override { return false; }
  engine::BoundsInt EnviromentBounds() const override { return _area; }
  engine::BoundsInt Bounds() const override { return _bounds; }
  int EnviromentOffset() const override { return _offset; }
  bool IsWorldCellInsideSection(int x, int z) const override { return Char(x, z) == 'S'; }
  const EnviromentSurfaceConfig* SurfaceConfig() const override { return surface.get(); }
  const EnviromentPropsConfig* PropsConfig() const override { return props.get(); }
  bool HasEnviromentTexture() const override { return !field.empty(); }
  // Indexed from the corner of the area, not by world cell. Outside the field the value is 0, and
  // pz is checked before field[pz] is touched.
  float EnviromentFieldAt(int px, int pz) const override {
    if (pz < 0 || pz >= static_cast<int>(field.size()) || px < 0 || px >= static_cast<int>(field[pz].size())) return 0;
    return field[pz][px];
  }

  std::shared_ptr<EnviromentSurfaceConfig> surface;
  std::shared_ptr<EnviromentPropsConfig> props;
  std::vector<std::vector<float>> field;  // [z][x] of the environment area

 private:
  char Char(int x, int z) const {
    // Turns world cells into row and column. With an area starting at x -2, world x 0 is column 2.
    const int i = x - _area.position.x, j = z - _area.position.z;
    if (j < 0 || j >= static_cast<int>(_rows.size()) || i < 0 || i >= static_cast<int>(_rows[j].size())) return '#';
    return _rows[j][i];
  }
  std::vector<std::string> _rows;
  engine::BoundsInt _area, _bounds;
  int _offset;
};

std::shared_ptr<BrickData> EnvBrick(int x, int z, T type, const char* id = GameConfig::cEnviromentBrickID,
                                    bool removeable = false) {
  auto b = std::make_shared<BrickData>();
  b->ID = id;
  b->Type = BrickType::Enviroment;
  b->EnvBrickType = static_cast<int>(type);
  b->PositionX = x;
  b->PositionZ = z;
  b->IsRemoveableOnComplete = removeable;
  // A hole brick needs its own kind of hole as well. Plain Hole is the default, which a test can
  // overwrite afterwards, for instance with Water.
  if (type == T::Hole) b->EnviromentHoleType = EnviromentBrickHoleType::Hole;
  return b;
}

std::shared_ptr<EnviromentMeshConfig> Mesh(const char* name, std::vector<std::vector<T>> pattern, T second) {
  auto c = std::make_shared<EnviromentMeshConfig>();
  c->Mesh = name;
  c->SecondAllowedType = second;
  c->CellPattern = std::move(pattern);
  // Has to follow the pattern's assignment, since the rotated patterns are made from it.
  c->GenerateRotatedPatterns();
  return c;
}

// Returns position and size of each surface part in the order the surface lists them, so
// comparisons check the order too. Dead references and the parts made of single bricks are left
// out.
std::vector<std::pair<engine::Vector3Int, engine::Vector3Int>> Rects(const LevelSectionEnviromentSurface& surface) {
  std::vector<std::pair<engine::Vector3Int, engine::Vector3Int>> out;
  for (const auto& ref : surface.SurfaceParts())
    if (const EnviromentSurfacePart* p = ref.Get(); p && !p->SingleBricks())
      out.emplace_back(p->Bounds().position, p->Bounds().size);
  return out;
}

class SectionEnviroment : public ::testing::Test {
 protected:
  // A section of `w` × `d` cells whose first cell is world (x, z).
  LevelSection& Section(int x, int z, int w, int d, std::vector<std::shared_ptr<BrickData>> env = {},
                        bool battle = true, bool cutout = false) {
    auto record = std::make_shared<LevelSectionData>();
    // The counter gives every section in a test its own id, so sections built in one loop do not
    // share one.
    record->UniqueID = "s" + std::to_string(++_count);
    record->GridSize = {w, d};
    record->IsBattle = battle;
    record->IsCutout = cutout;
    record->EnviromentBrickData = std::move(env);
    record->Position = {x, 0, z};
    auto* go = engine::GameObject::Create("LevelSection-" + *record->UniqueID);
    // The object stands at the same place as the record's Position, which keeps world cells and
    // local cells apart by exactly (x, z).
    go->transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    auto* section = go->AddComponent<LevelSection>();
    section->_isPlaying = false;
    section->CreateEmptyFromData(record);
    section->Init(nullptr, record, GenerationSettings{}, nullptr);
    return *section;
  }
  // Adds a new component on each call, separate from the one the section makes for itself in
  // GetOrCreateContainers.
  LevelSectionEnviroment& Enviroment(LevelSection& section) {
    auto* go = engine::GameObject::Create("LevelSectionEnviroment", &section.transform());
    return *go->AddComponent<LevelSectionEnviroment>();
  }
  LevelSectionEnviromentSurface& Surface(LevelSection& section) {
    auto* go = engine::GameObject::Create("EnviromentSurface", &section.transform());
    return *go->AddComponent<LevelSectionEnviromentSurface>();
  }
  engine::testing::Harness harness;
  int _count = 0;
};

using R = std::pair<engine::Vector3Int, engine::Vector3Int>;

}  // namespace

// The area is 12 wide from world x 0; the section stands at x 6, 4 rows deep, from z 0.
TEST_F(SectionEnviroment, LeftSideReachesTheNearestSectionAndSplitsWhereTheReachChanges) {
  struct Case {
    const char* name;
    int sectionX;
    std::vector<std::string> rows;  // the area's rows; the section's own cells are not drawn as 'S'
    // Each entry is a first cell and a size. A neighbour at x 2 leaves x 3 to 5 before the section
    // at x 6, so the part starts at 3 and is 3 wide. One at x 0 leaves x 1 to 5, which is 5 wide.
    std::vector<R> parts;           // nested parts come first
  };
  const Case cases[] = {
      {"at the area's left edge", 0, {"............", "............", "............", "............"}, {}},
      {"a section 3 cells away on every row",
       6,
       {"..S.........", "..S.........", "..S.........", "..S........."},
       {{{3, 0, 0}, {3, 1, 4}}}},
      {"reach 3, 3, 5, 5",
       6,
       {"..S.........", "..S.........", "S...........", "S..........."},
       {{{1, 0, 2}, {5, 1, 2}}, {{3, 0, 0}, {3, 1, 2}}}},
      {"no section: the reach stops one short of the area's edge",
       6,
       {"............", "............", "............", "............"},
       {{{1, 0, 0}, {5, 1, 4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Area and bounds are the same here, so no margin around the level takes part in the result.
    DrawnLevel level(c.rows, {{0, 0, 0}, {12, 1, 4}}, {{0, 0, 0}, {12, 1, 4}});
    LevelSection& section = Section(c.sectionX, 0, 3, 4);
    auto& surface = Surface(section);
    surface.CreateLeftSurface(level, section);
    EXPECT_EQ(Rects(surface), c.parts);
  }
}

TEST_F(SectionEnviroment, LeftSideStopsAfterElevenParts) {
  // The reach alternates 1, 2, 1, 2, ... over 14 rows: a part a row, and only 11 of them.
  std::vector<std::string> rows(14, "..S...");
  // Even rows have a neighbour at x 2 and odd rows one at x 1. Before the section at x 4 that
  // leaves 1 free cell or 2, so no two rows next to each other can share a part.
  for (std::size_t z = 1; z < rows.size(); z += 2) rows[z] = ".S....";
  DrawnLevel level(rows, {{0, 0, 0}, {6, 1, 14}}, {{0, 0, 0}, {6, 1, 14}});
  LevelSection& section = Section(4, 0, 2, 14);
  auto& surface = Surface(section);
  surface.CreateLeftSurface(level, section);
  const auto parts = Rects(surface);
  ASSERT_EQ(parts.size(), 11u);
  int lastRow = 0;
  // The last row a part covers is its first row plus its depth less one. The highest being 10
  // means rows 0 to 10 got their parts and rows 11 to 13 got none.
  for (const auto& [position, size] : parts) lastRow = std::max(lastRow, position.z + size.z - 1);
  EXPECT_EQ(lastRow, 10);
}

TEST_F(SectionEnviroment, RightSideSpansToTheAreaEdgeAndSkipsRowsWithOpenGround) {
  struct Case {
    const char* name;
    int openRow;  // -1: none
    std::vector<R> parts;
  };
  // The section covers x 0 to 3 and the area ends at x 9, so a part is 6 wide. Opening row 4
  // leaves rows 5 to 9 and rows 0 to 3, and the far piece is listed first.
  const Case cases[] = {
      {"open cell in row 4", 4, {{{4, 0, 5}, {6, 1, 5}}, {{4, 0, 0}, {6, 1, 4}}}},
      {"open cell in row 0", 0, {{{4, 0, 1}, {6, 1, 9}}}},
      {"all closed", -1, {{{4, 0, 0}, {6, 1, 10}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows(10, "SSSS######");
    // Column 7 lies to the right of the section, within the strip a part would cover, so the whole
    // row is given up.
    if (c.openRow >= 0) rows[c.openRow][7] = '.';
    DrawnLevel level(rows, {{0, 0, 0}, {10, 1, 10}}, {{0, 0, 0}, {10, 1, 10}});
    LevelSection& section = Section(0, 0, 4, 10);
    auto& surface = Surface(section);
    surface.CreateRightSurface(level, section);
    EXPECT_EQ(Rects(surface), c.parts);
  }
}

TEST_F(SectionEnviroment, EndBandsOnlyForTheMarkedSectionsAtTheLevelsEdges) {
  // Level cells z 0..9 inside an area widened by 2 on each side.
  const engine::BoundsInt area{{-2, 0, -2}, {8, 1, 14}}, bounds{{0, 0, 0}, {4, 1, 10}};
  // Fourteen rows of eight characters fill the widened area. The two '#' on either side are the
  // margin, which puts the first 'S' at world x 0.
  DrawnLevel level(std::vector<std::string>(14, "##SSSS##"), area, bounds);
  struct Case {
    const char* name;
    int z, depth;
    bool lowest, highest;
    std::vector<R> parts;
  };
  // The level's far edge is z 10: a section at 5 with depth 5 reaches it, one at 4 ends at 9 and
  // gets nothing. The bands fill the two margin rows, z 10 to 11 at the far end and z -2 to -1 at
  // the near end.
  const Case cases[] = {
      {"highest reaching the far edge", 5, 5, false, true, {{{-2, 0, 10}, {7, 1, 2}}}},
      {"highest short of the far edge", 4, 5, false, true, {}},
      {"lowest at the near edge", 0, 5, true, false, {{{-2, 0, -2}, {7, 1, 2}}}},
      {"lowest above the near edge", 1, 5, true, false, {}},
      {"unmarked", 0, 10, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSection& section = Section(0, c.z, 4, c.depth);
    // Set by hand because a section built alone has no neighbours to be ranked against.
    section._isLowestSection = c.lowest;
    section._isHighestSection = c.highest;
    auto& surface = Surface(section);
    if (c.highest) surface.CreateUpperSurface(level, section);
    if (c.lowest) surface.CreateLowerSurface(level, section);
    EXPECT_EQ(Rects(surface), c.parts);
  }
}

TEST_F(SectionEnviroment, EveryEnviromentBrickGetsItsColliderAndRemoveableOnesGoWhenWon) {
  DrawnLevel level(std::vector<std::string>(6, "SSSS"), {{0, 0, 0}, {4, 1, 6}}, {{0, 0, 0}, {4, 1, 6}});
  LevelSection& section =
      Section(0, 0, 4, 6,
              {EnvBrick(0, 0, T::Solid), EnvBrick(1, 0, T::Angled, GameConfig::cEnviromentBrickAngledID),
               EnvBrick(2, 0, T::Solid, GameConfig::cEnviromentBrickID, true), EnvBrick(3, 3, T::Hole, "hole")});
  auto& env = Enviroment(section);
  env.GenerateEnviromentSurface(level, section);
  auto* surface = env.EnviromentSurface();
  ASSERT_NE(surface, nullptr);
  const engine::GameObject* container = surface->_colliderContainer.Get();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->transform().childCount(), 4);
  // The colliders are children in the order of the brick records: 0 is the solid brick, 1 the
  // angled one, 2 the removeable one and 3 the hole.
  auto child = [&](int i) { return &container->transform().GetChild(i)->gameObject(); };
  EXPECT_NE(child(0)->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(child(1)->GetComponent<engine::MeshCollider>(), nullptr);
  // The hole still gets its object, which keeps the children in step with the records, but nothing
  // to stand on.
  EXPECT_EQ(child(3)->GetComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(child(2)->transform().localPosition(), engine::Vector3(2, 0, 0));
  ASSERT_EQ(surface->_removeableEnviromentColliders.size(), 1u);
  // The removeable list points at the same object as the container and does not hold a second
  // collider for the brick.
  EXPECT_EQ(surface->_removeableEnviromentColliders[0].Get(), child(2));
  // No meshes configured: no holed floor, so the flat floor is laid.
  EXPECT_NE(env.Floor(), nullptr);

  // The same section rebuilt already won: the removeable brick has no collider again.
  section._battleComplete = true;
  env.GenerateEnviromentSurface(level, section);
  // Fetched again because the surface is generated anew; the earlier pointer should not be relied
  // on after that.
  surface = env.EnviromentSurface();
  ASSERT_EQ(surface->_removeableEnviromentColliders.size(), 1u);
  // The object is still made and listed but switched off, and so is the visible part below.
  EXPECT_FALSE(surface->_removeableEnviromentColliders[0]->activeSelf());
  ASSERT_NE(surface->RemoveableEnviromentSurface(), nullptr);
  EXPECT_FALSE(surface->RemoveableEnviromentSurface()->gameObject().activeSelf());
  // Still one child per brick, so generating twice does not pile up colliders.
  EXPECT_EQ(surface->_colliderContainer->transform().childCount(), 4);
}

TEST_F(SectionEnviroment, HoledFloorReplacesTheFlatFloorAndCutoutsHaveNeither) {
  const std::vector<std::string> rows = {"SSSS", "SSSS", "SoSS", "SSSS", "SSSS", "SSSS"};
  struct Case {
    const char* name;
    bool holeMeshes, cutout;
    bool holedFloor, floor;
  };
  // A holed floor and a flat one exclude each other. Without hole meshes the flat floor has to
  // serve, even though the section has a hole, and a cutout gets neither.
  const Case cases[] = {
      {"hole meshes", true, false, true, false},
      {"no hole meshes", false, false, false, true},
      {"cutout", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnLevel level(rows, {{0, 0, 0}, {4, 1, 6}}, {{0, 0, 0}, {4, 1, 6}});
    level.surface = std::make_shared<EnviromentSurfaceConfig>();
    if (c.holeMeshes)
      level.surface->HoleMeshes = {Mesh("hole-corner", {{T::Hole, T::Free}, {T::Free, T::Free}}, T::Hole)};
    // The hole brick stands in cell (1, 2), the same cell that is drawn as 'o', so the record and
    // the level agree.
    LevelSection& section = Section(0, 0, 4, 6, {EnvBrick(1, 2, T::Hole, "hole")}, true, c.cutout);
    auto& env = Enviroment(section);
    env.GenerateEnviromentSurface(level, section);
    EXPECT_EQ(env.EnviromentSurface()->HasHoledFloor(), c.holedFloor);
    EXPECT_EQ(env.Floor() != nullptr, c.floor);
  }
}

TEST_F(SectionEnviroment, LiquidWithoutMeshesIsLoggedAndMakesNoPart) {
  DrawnLevel level(std::vector<std::string>(6, "SSSS"), {{0, 0, 0}, {4, 1, 6}}, {{0, 0, 0}, {4, 1, 6}});
  level.surface = std::make_shared<EnviromentSurfaceConfig>();
  level.surface->SetName("surface/forest");
  auto water = EnvBrick(1, 2, T::Hole, "water");
  // Turns the plain hole from EnvBrick into a liquid one, which needs surface meshes that this
  // config does not have.
  water->EnviromentHoleType = EnviromentBrickHoleType::Water;
  LevelSection& section = Section(0, 0, 4, 6, {water});
  auto& env = Enviroment(section);
  env.GenerateEnviromentSurface(level, section);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error,
                                "Missing surface mesh config in EnviromentSurfaceConfig 'surface/forest'"));
  // Logging alone is not enough: no empty liquid part may be left among the surface parts either.
  for (const auto& ref : env.EnviromentSurface()->SurfaceParts())
    EXPECT_NE(ref->gameObject().name(), "SurfacePart-HoleLiquid");
}

TEST_F(SectionEnviroment, FloorLiesFlatUnderTheWholeSection) {
  DrawnLevel level(std::vector<std::string>(20, "SSSSSSSSSS"), {{0, 0, 0}, {10, 1, 20}}, {{0, 0, 0}, {10, 1, 20}});
  LevelSection& section = Section(0, 0, 10, 20);
  auto& env = Enviroment(section);
  // Called directly, so only the floor is built and no bricks or props take part.
  env.CreateFloor(level, section);
  const engine::GameObject* floor = env.Floor();
  ASSERT_NE(floor, nullptr);
  // Cells are centred on whole numbers, so 10 cells run from 0 to 9 with their middle at 4.5, and
  // 20 rows have theirs at 9.5.
  EXPECT_EQ(floor->transform().position(), engine::Vector3(4.5f, -0.5f, 9.5f));
  // One unit wider than the 10 cells, while the second value is the exact depth of 20.
  EXPECT_EQ(floor->transform().localScale(), engine::Vector3(11, 20, 1));
  const auto* box = floor->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  // A slab one unit thick right under the quad.
  const engine::Bounds b = box->bounds();
  // The collider's top is level with the quad at -0.5 and its bottom one unit lower, at -1.5, so
  // things rest on the visible floor.
  EXPECT_NEAR(b.Max().y, -0.5f, 1e-4f);
  EXPECT_NEAR(b.Min().y, -1.5f, 1e-4f);
}

// ---------------------------------------------------------------- containing colliders

TEST_F(SectionEnviroment, ContainingWallsCloseABattleUntilItIsWon) {
  struct Wall {
    std::string name;
    // Relative to the section. For 10 by 20 cells the side walls stand one cell outside, at x -1
    // and x 10, and the top wall at z 20, one past the last row.
    engine::Vector3 local, size;
  };
  struct Case {
    const char* name;
    bool battle, complete;
    std::vector<Wall> walls;
  };
  const Wall top{"Containing Collider Top", {4.5f, 0, 20}, {10, 10, 1}};
  const Wall left{"Containing Collider Left", {-1, 0, 9.5f}, {1, 10, 20}};
  const Wall right{"Containing Collider Right", {10, 0, 9.5f}, {1, 10, 20}};
  // A battle is closed at the top as well, a walkway only at its sides, and a battle already won
  // gets no walls at all.
  const Case cases[] = {
      {"battle", true, false, {top, left, right}},
      {"walkway", false, false, {left, right}},
      {"won", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSection& section = Section(0, 0, 10, 20, {}, c.battle);
    auto* go = engine::GameObject::Create("EnviromentContainingColliders", &section.transform());
    auto& walls = *go->AddComponent<LevelSectionEnviromentContainingColliders>();
    walls.GenerateLevelContainingColliders(section, c.complete);
    ASSERT_EQ(walls.ContainingColliders().size(), c.walls.size());
    // Names, places and sizes are compared by index, so the order top, left, right is part of what
    // is tested.
    for (std::size_t i = 0; i < c.walls.size(); ++i) {
      const engine::GameObject* wall = walls.ContainingColliders()[i].Get();
      EXPECT_EQ(wall->name(), c.walls[i].name);
      EXPECT_EQ(wall->transform().localPosition(), c.walls[i].local);
      EXPECT_EQ(wall->GetComponent<engine::BoxCollider>()->size(), c.walls[i].size);
    }
    // The slab is always there and is not one of the walls.
    ASSERT_EQ(go->transform().childCount(), static_cast<int>(c.walls.size()) + 1);
    // The slab is created after the walls, which makes it the last child.
    const engine::GameObject& slab = go->transform().GetChild(go->transform().childCount() - 1)->gameObject();
    EXPECT_EQ(slab.name(), "Containing Collider Floor");
    EXPECT_EQ(slab.transform().position(), engine::Vector3(4.5f, -1, 9.5f));
    walls.SetContainingCollidersActiveState(false);
    for (const auto& ref : walls.ContainingColliders()) EXPECT_FALSE(ref->activeSelf());
    // Switching the walls off must not take the ground away, so the slab stays active.
    EXPECT_TRUE(slab.activeSelf());
  }
}

TEST_F(SectionEnviroment, WinningTheSectionSwitchesItsWallsOffAndSinksRemoveableBricks) {
  DrawnLevel level(std::vector<std::string>(6, "SSSS"), {{0, 0, 0}, {4, 1, 6}}, {{0, 0, 0}, {4, 1, 6}});
  LevelSection& section = Section(0, 0, 4, 6, {EnvBrick(2, 0, T::Solid, GameConfig::cEnviromentBrickID, true)});
  // Makes the section's own containers. The environment must be the one the section holds, as
  // SectionComplete acts on that one and not on a separate component.
  section.GetOrCreateContainers();
  LevelSectionEnviroment* env = section._levelSectionEnviroment.Get();
  ASSERT_NE(env, nullptr);
  env->GenerateEnviromentSurface(level, section);
  section.SectionComplete();
  for (const auto& ref : env->ContainingColliders()->ContainingColliders()) EXPECT_FALSE(ref->activeSelf());
  // The collider is off as soon as the section is won, while the visible part takes its time to
  // sink.
  EXPECT_FALSE(env->EnviromentSurface()->_removeableEnviromentColliders[0]->activeSelf());
  EnviromentSurfacePart* part = env->EnviromentSurface()->RemoveableEnviromentSurface();
  ASSERT_NE(part, nullptr);
  // Long enough for the sinking to end: by then the part lies at y -2 and is switched off.
  harness.StepSeconds(3);
  EXPECT_FALSE(part->gameObject().activeSelf());
  EXPECT_NEAR(part->transform().position().y, -2, 1e-3f);
}

TEST_F(SectionEnviroment, ABattlesGateWallSpansBothFenceCollidersAndAGateOffTheBattleStaysOpen) {
  for (const bool battle : {true, false}) {
    SCOPED_TRACE(battle ? "battle" : "no battle");
    LevelSection& section = Section(0, 0, 10, 20, {}, battle);
    section.GetOrCreateContainers();
    // Placed under the section's objects, where FindObjects looks for gates further down.
    auto* gateObject = engine::GameObject::Create("Gate", &section.Objects()->transform());
    auto* gate = gateObject->AddComponent<LevelSectionGate>();
    auto* leftAnchor = engine::GameObject::Create("Left", &gateObject->transform());
    auto* rightAnchor = engine::GameObject::Create("Right", &gateObject->transform());
    // The anchors are set before Init, so the gate has both sides in place when it reads its
    // widths.
    gate->_sideLeftParent = &leftAnchor->transform();
    gate->_sideRightParent = &rightAnchor->transform();
    GateData data;
    data.Position = {5, 0, 20};
    data.GateWidthLeft = 2;
    data.GateWidthRight = 2;
    gate->Init(data);
    // Must run before the walls are generated, because a gate that is not in the list would get no
    // wall.
    section.Objects()->FindObjects(&section);
    ASSERT_EQ(section.Objects()->Gates().size(), 1u);

    auto* go = engine::GameObject::Create("EnviromentContainingColliders", &section.transform());
    auto& walls = *go->AddComponent<LevelSectionEnviromentContainingColliders>();
    walls.GenerateLevelContainingColliders(section, false);
    // Nothing may be logged as a warning for either kind of section, with or without a battle.
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0) << harness.log().Dump();
    if (!battle) {
      // Only the side walls: the hero walks on through the gate.
      ASSERT_EQ(walls.ContainingColliders().size(), 2u);
      for (const auto& ref : walls.ContainingColliders()) EXPECT_NE(ref->name(), "Gate Collider");
      continue;
    }
    // Top, left and right come first and the gate's wall is added last, at index 3.
    ASSERT_EQ(walls.ContainingColliders().size(), 4u);
    const engine::GameObject* wall = walls.ContainingColliders()[3].Get();
    EXPECT_EQ(wall->name(), "Gate Collider");
    const engine::Bounds lb = gate->LeftSideCollider()->bounds(), rb = gate->RightSideCollider()->bounds();
    const engine::Bounds box = wall->GetComponent<engine::BoxCollider>()->bounds();
    // The wall runs from the outer edge of the left fence collider to the outer edge of the right
    // one. With both sides 2 wide its middle is the gate's own x, 5.
    EXPECT_NEAR(box.Min().x, lb.Min().x, 1e-4f);
    EXPECT_NEAR(box.Max().x, rb.Max().x, 1e-4f);
    EXPECT_NEAR(box.center.x, 5, 1e-4f);
  }
}

// ---------------------------------------------------------------- props

TEST_F(SectionEnviroment, PropsStandOnlyWhereTheScaledDistanceIsStrictlyInRange) {
  // An empty template is enough, since the test only looks at how many props are made and where
  // they stand.
  engine::Templates::Register("test/prop", [](engine::GameObject&) {});
  // The raised ground right of a 2-wide section: cells x 2..3, 1 row.
  DrawnLevel level({"SS##"}, {{0, 0, 0}, {4, 1, 1}}, {{0, 0, 0}, {4, 1, 1}});
  level.surface = std::make_shared<EnviromentSurfaceConfig>();
  level.surface->EnviromentSurfaceDistanceFieldFalloff = 8;
  level.props = std::make_shared<EnviromentPropsConfig>();
  PropConfig rule;
  rule.PropPrefab.name = "test/prop";
  rule.Frequency = 2;  // every cell draws a place
  // The field value is multiplied by the falloff of 8: 0.25 gives 2, which equals the lower bound
  // and is refused, and 0.5 gives 4, which lies inside.
  rule.VisableRange = {2, 10};
  level.props->PropConfigs = {rule};
  // Scaled distances 2 (the bound: none) and 4 (one prop).
  level.field = {{0, 0, 0.25f, 0.5f}};
  LevelSection& section = Section(0, 0, 2, 1);
  auto& env = Enviroment(section);
  env.GenerateEnviromentSurface(level, section);
  const engine::Transform& props = env.EnviromentProps()->transform();
  ASSERT_EQ(props.childCount(), 1);
  // The prop stands on the cell with the field value 0.5, which is x 3, raised to y 0.5.
  EXPECT_EQ(props.GetChild(0)->position(), engine::Vector3(3, 0.5f, 0));

  // With an empty field HasEnviromentTexture answers false. Generating again must log the error
  // and also clear away the prop from the first run.
  level.field.clear();
  env.GenerateEnviromentSurface(level, section);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "NULL EnviromentTexture!"));
  EXPECT_EQ(env.EnviromentProps()->transform().childCount(), 0);
}

TEST_F(SectionEnviroment, PropsFaceWhereTheDistanceFieldFalls) {
  DrawnLevel level({"..."}, {{0, 0, 0}, {3, 1, 3}}, {{0, 0, 0}, {3, 1, 3}});
  level.field = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  // An even field has no slope, so the result is zero and not some arbitrary direction.
  EXPECT_EQ(LevelSectionEnviromentProps::DirectionFromField(level, 1, 1), engine::Vector3::zero);
  // Row 1, column 2 is the neighbour of cell (1, 1) on its +x side. The neighbours along z stay
  // equal, so the direction is +x with length 1, however small the drop.
  level.field[1][2] = 0.1f;  // lower toward +x
  const engine::Vector3 d = LevelSectionEnviromentProps::DirectionFromField(level, 1, 1);
  EXPECT_NEAR(d.x, 1, 1e-5f);
  EXPECT_NEAR(d.z, 0, 1e-5f);
}
