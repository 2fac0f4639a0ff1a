/*
 * Checks what a terrain part builds from a map of cells. Depending on a flag given to Init, the
 * part becomes raised ground, which is one stretched model with a box collider, or a set of tiles
 * picked by comparing 2 x 2 blocks of cells with patterns. Each test draws its map as text, makes
 * a new part through the fixture, calls Init and then reads back the model, the collider or the
 * tiles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "level/sections/EnviromentSurfacePart.h"

using namespace Quenzo;
using T = EnviromentBrickType;

namespace {

// A cell map drawn as rows of text, row 0 at z = 0: '.' Free, 'o' Hole, '#' Solid, 'r' a
// Solid that goes when its section is won, '~' LiquidFlow. Outside the drawing is Solid.
class DrawnMap : public EnviromentCellMap {
 public:
  explicit DrawnMap(std::vector<std::string> rows) : _rows(std::move(rows)) {}
  T GetWorldCellType(int x, int z) const override {
    switch (Char(x, z)) {
      case '.':
        return T::Free;
      case 'o':
        return T::Hole;
      case '~':
        return T::LiquidFlow;
      // 'r' ends up here along with '#', so only GetIsRemoveable tells the two kinds of wall
      // apart.
      default:
        return T::Solid;
    }
  }
  bool GetIsRemoveable(int x, int z) const override { return Char(x, z) == 'r'; }

 private:
  char Char(int x, int z) const {
    // The z range is tested first because the test of x reads _rows[z]. The sizes are cast to int
    // so that negative coordinates compare as negative. Rows may differ in length.
    if (z < 0 || z >= static_cast<int>(_rows.size()) || x < 0 || x >= static_cast<int>(_rows[z].size())) return '#';
    return _rows[z][x];
  }
  std::vector<std::string> _rows;
};

// A tile for a block whose lower-left cell is wall and the other three open ground.
std::shared_ptr<EnviromentMeshConfig> Corner(const std::string& mesh) {
  auto c = std::make_shared<EnviromentMeshConfig>();
  c->Mesh = mesh;
  c->CellPattern = {{T::Solid, T::Free}, {T::Free, T::Free}};
  // Has to follow the pattern, since the turned versions are made from it; the cases with angles
  // of -90, 180 and 90 match through them.
  c->GenerateRotatedPatterns();
  return c;
}

class TerrainPart : public ::testing::Test {
 protected:
  EnviromentSurfacePart& NewPart() {
    return *engine::GameObject::Create("Part")->AddComponent<EnviromentSurfacePart>();
  }
  engine::testing::Harness harness;
};

}  // namespace

TEST_F(TerrainPart, RaisedGroundTopsRunOnWhereTheNeighbouringRowsAreBlocked) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // the part covers x 0..2, z 1..4
    float depth, offset;
  };
  // The rows that matter are 0 and 5, just outside the part. The model is one less than the part's
  // four rows, 3, and grows by one for each blocked end, its centre moving half a cell that way:
  // far end only gives 4 and +0.5, both give 5 and 0. One open cell is enough to make a row open,
  // as "#.#" shows.
  const Case cases[] = {
      {"open both ends", {"...", "###", "###", "###", "###", "..."}, 3, 0},
      {"far end blocked", {"...", "###", "###", "###", "###", "###"}, 4, 0.5f},
      {"near end blocked", {"###", "###", "###", "###", "###", "..."}, 4, -0.5f},
      {"both blocked", {"###", "###", "###", "###", "###", "###"}, 5, 0},
      {"liquid counts as open", {"~##", "###", "###", "###", "###", "#.#"}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnMap map(c.rows);
    auto& part = NewPart();
    part.Init(map, {0, 0, 1}, {3, 1, 4}, {}, "surface", false, EnviromentSurfacePart::RemoveableCheck::Both);
    EXPECT_EQ(part._model->transform().localScale(), engine::Vector3(2, 1, c.depth));
    EXPECT_EQ(part._model->transform().localPosition(), engine::Vector3(0, 0, c.offset));
    // The part sits at the middle of its cells: x 0 to 2 gives 1, and z 1 to 4 gives 2.5.
    EXPECT_EQ(part.transform().position(), engine::Vector3(1, 0, 2.5f));
    const engine::Bounds box = part.ColliderBox();
    // The collider covers the full 3 x 4 cells, starting half a cell before the first centre, and
    // does not follow the model's changed depth.
    EXPECT_EQ(box.Size(), engine::Vector3(3, 10, 4));
    EXPECT_EQ(box.Min(), engine::Vector3(-0.5f, -5, 0.5f));
  }
}

TEST_F(TerrainPart, TilesFollowTheFirstMatchingPatternOfEachBlock) {
  using RC = EnviromentSurfacePart::RemoveableCheck;
  // Has the same pattern as the real tile and is passed first, so every match meets it before the
  // one with a mesh.
  auto noMesh = Corner("");
  auto corner = Corner("corner");
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // the part covers the one cell (1, 1)
    RC check;
    int tiles;
    float angle;  // of the block with lower-left cell (0, 0)
  };
  // The first string is the lower row, so ".#." there puts the wall at cell (1, 0), the lower
  // right of the block that starts at (0, 0).
  const Case cases[] = {
      {"wall at the lower left", {"#..", "...", "..."}, RC::Both, 1, 0},
      {"wall at the lower right turns -90", {".#.", "...", "..."}, RC::Both, 1, -90},
      {"wall at the upper right turns 180", {"...", ".#.", "..."}, RC::Both, 1, 180},
      {"wall at the upper left turns 90", {"...", "#..", "..."}, RC::Both, 1, 90},
      {"a hole counts as free ground", {"#o.", "o..", "..."}, RC::Both, 1, 0},
      {"solid only skips a removeable wall", {"r..", "...", "..."}, RC::SolidOnly, 0, 0},
      {"removeable only takes it", {"r..", "...", "..."}, RC::RemoveableOnly, 1, 0},
      {"open ground everywhere has no tile", {"...", "...", "..."}, RC::Both, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnMap map(c.rows);
    auto& part = NewPart();
    part.Init(map, {1, 0, 1}, {1, 1, 1}, {noMesh, corner}, "surface", true, c.check);
    // A 1 × 1 part tests the 2 × 2 blocks around its cell: lower-left cells (0..1, 0..1).
    int blockAtOrigin = 0;
    for (const auto& tile : part.Tiles()) {
      EXPECT_EQ(tile.mesh, "corner");  // the meshless first match is passed over
      // Neighbouring blocks may get tiles from the same wall, so only the block over cells 0 to 1
      // on both axes is counted, found by its centre at 0.5.
      if (tile.position == engine::Vector3(0.5f, 0, 0.5f)) {
        ++blockAtOrigin;
        EXPECT_FLOAT_EQ(tile.angle, c.angle);
      }
    }
    EXPECT_EQ(blockAtOrigin, c.tiles);
    EXPECT_EQ(part.MeshCount(), static_cast<int>(part.Tiles().size()));
    // A tile part has no collision of its own: the collider object is off and its box has no size.
    EXPECT_FALSE(part._collider->activeSelf());
    EXPECT_EQ(part.ColliderBox().Size(), engine::Vector3());
  }
}

TEST_F(TerrainPart, ATilePartTestsEveryBlockTouchingItsRectangle) {
  auto any = std::make_shared<EnviromentMeshConfig>();
  any->Mesh = "floor";
  any->CellPattern = {{T::Free, T::Free}, {T::Free, T::Free}};
  any->GenerateRotatedPatterns();
  // At 12 x 4 the map just holds every cell the blocks read, x 0 to 11 and z 0 to 3. A smaller one
  // would bring in the Solid border and lose tiles.
  DrawnMap open({"............", "............", "............", "............"});
  auto& part = NewPart();
  part.Init(open, {1, 0, 1}, {10, 1, 2}, {any}, "surface", true, EnviromentSurfacePart::RemoveableCheck::Both);
  // A 10 × 2 rectangle tests 11 × 3 blocks, the first with lower-left cell (0, 0).
  EXPECT_EQ(part.MeshCount(), 11 * 3);
  EXPECT_EQ(part.Tiles().front().position, engine::Vector3(0.5f, 0, 0.5f));
  EXPECT_FALSE(EnviromentSurfacePart::Needs32BitIndices(65535));
  // The switch comes just past 65535, the largest number that sixteen bits hold.
  EXPECT_TRUE(EnviromentSurfacePart::Needs32BitIndices(65536));
}
