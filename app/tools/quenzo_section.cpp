// Builds a sample section with walls, a row of holes and a strip of liquid, generates its
// environment and prints each terrain part's rectangle and every collider box, so the ground a level
// designer authors can be checked without a window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "app/tools/ToolMain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/sections/EnviromentSurfacePart.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnviroment.h"

namespace {

using namespace Quenzo;
using T = EnviromentBrickType;

// The type is tested before the hole kind, so a solid cell gets the wall ID whatever kind is
// passed. Cell(1, 7, T::Hole, Water) becomes "enviroment-water" and Cell(2, 4, T::Hole, Hole)
// becomes "enviroment-hole", though both have the same cell type.
std::shared_ptr<BrickData> Cell(int x, int z, T type, EnviromentBrickHoleType hole = EnviromentBrickHoleType::None) {
  auto b = std::make_shared<BrickData>();
  // Walls are the box-collider bricks; holes and water are open below and have none.
  b->ID = type == T::Solid                         ? "enviroment"
          : hole == EnviromentBrickHoleType::Water ? "enviroment-water"
                                                   : "enviroment-hole";
  b->Type = BrickType::Enviroment;
  b->EnvBrickType = static_cast<int>(type);
  b->EnviromentHoleType = hole;
  b->PositionX = x;
  b->PositionZ = z;
  return b;
}

// Walls down both sides, a wall block at the far end, holes across row 4, liquid on row 7.
std::shared_ptr<LevelSectionData> SampleRecord(int width, int depth) {
  // At the default 8 x 10 the record holds 34 cells: 20 of side wall, 4 holes, 6 of liquid and 4
  // in the far block. Plain ground gets no entry.
  auto record = std::make_shared<LevelSectionData>();
  record->UniqueID = "sample";
  record->GridSize = {width, depth};
  record->IsBattle = true;
  for (int z = 0; z < depth; ++z) {
    record->EnviromentBrickData.push_back(Cell(0, z, T::Solid));
    record->EnviromentBrickData.push_back(Cell(width - 1, z, T::Solid));
  }
  // Leaves one cell of ground between each side wall and the holes: x 2..5 at width 8. At width 4
  // the loop does not run and there are no holes.
  for (int x = 2; x < width - 2; ++x)
    record->EnviromentBrickData.push_back(Cell(x, 4, T::Hole, EnviromentBrickHoleType::Hole));
  // Unlike the holes, the liquid reaches from wall to wall: x 1..6 at width 8.
  for (int x = 1; x < width - 1; ++x)
    record->EnviromentBrickData.push_back(Cell(x, 7, T::Hole, EnviromentBrickHoleType::Water));
  // The second test keeps the block off the right-hand wall, which already has its cells: at width
  // 5 the block is only x 3, at width 4 there is none.
  for (int x = 3; x < 5 && x < width - 1; ++x)
    for (int z = depth - 2; z < depth; ++z) record->EnviromentBrickData.push_back(Cell(x, z, T::Solid));
  return record;
}

// Builds in code one edge mesh entry for SampleLevel's surface. The rotated patterns are generated
// last, once CellPattern holds the pattern they start from.
std::shared_ptr<EnviromentMeshConfig> EdgeConfig(const char* mesh, std::vector<std::vector<T>> pattern, T second) {
  auto c = std::make_shared<EnviromentMeshConfig>();
  c->Mesh = mesh;
  c->SecondAllowedType = second;
  c->CellPattern = std::move(pattern);
  c->GenerateRotatedPatterns();
  return c;
}

// The sample section alone in its level: the environment area is the section widened by
// `offset` cells, solid all round it.
class SampleLevel : public EnviromentLevel {
 public:
  // Holes, liquid shores and walls each get their own edge list, and the hole list also has a
  // corner: one hole cell among three free ones. The second allowed type repeats the pattern's own
  // type, Solid for the wall and Hole for the rest.
  SampleLevel(const LevelSection& section, int width, int depth, int offset)
      : _cells(section), _width(width), _depth(depth), _offset(offset) {
    _surface.SetName("sample-surface");
    _surface.SurfaceMesh = "surface";
    _surface.HoleMeshes = {EdgeConfig("hole-edge", {{T::Hole, T::Free}, {T::Hole, T::Free}}, T::Hole),
                           EdgeConfig("hole-corner", {{T::Hole, T::Free}, {T::Free, T::Free}}, T::Hole)};
    _surface.HoleLiquidMeshes = {EdgeConfig("shore", {{T::Hole, T::Free}, {T::Hole, T::Free}}, T::Hole)};
    _surface.EnviromentMeshes = {EdgeConfig("wall-edge", {{T::Solid, T::Free}, {T::Solid, T::Free}}, T::Solid)};
  }
  // Half-open on both axes: at 8 x 10 it accepts x 0..7 and z 0..9. The cell queries below test
  // this first, so the cell map is asked only about cells of the section.
  bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < _width && z < _depth; }
  // A cell outside the section reads as solid, which gives the lone section the surroundings that
  // neighbouring ground would otherwise supply.
  T GetWorldCellType(int x, int z) const override { return Inside(x, z) ? _cells.GetWorldCellType(x, z) : T::Solid; }
  bool GetIsRemoveable(int x, int z) const override { return Inside(x, z) && _cells.GetIsRemoveable(x, z); }
  // A position and a size, not two corners. An 8 x 10 section with offset 3 starts at -3 on both
  // axes and measures 14 x 16, so it covers x -3..10 and z -3..12.
  engine::BoundsInt EnviromentBounds() const override {
    return {{-_offset, 0, -_offset}, {_width + 2 * _offset, 1, _depth + 2 * _offset}};
  }
  engine::BoundsInt Bounds() const override { return {{0, 0, 0}, {_width, 1, _depth}}; }
  int EnviromentOffset() const override { return _offset; }
  bool IsWorldCellInsideSection(int x, int z) const override { return Inside(x, z); }
  // Points into this object, so the level must outlive whatever uses the config; Run keeps it on
  // the stack until it returns.
  const EnviromentSurfaceConfig* SurfaceConfig() const override { return &_surface; }

 private:
  SectionCellMap _cells;
  int _width, _depth, _offset;
  EnviromentSurfaceConfig _surface;
};

// Ranges are printed with their last cell included, hence the - 1: position 2 with size 4 shows as
// 2..5. A part made of single bricks shows its mesh count instead and returns before a collider
// box is asked for.
void Print(const char* kind, const EnviromentSurfacePart& part) {
  const auto& b = part.Bounds();
  std::printf("%-6s cells x %d..%d z %d..%d (%d x %d)", kind, b.position.x, b.position.x + b.size.x - 1, b.position.z,
              b.position.z + b.size.z - 1, b.size.x, b.size.z);
  if (part.SingleBricks()) {
    std::printf("  tiles %d\n", part.MeshCount());
    return;
  }
  const engine::Bounds box = part.ColliderBox();
  const engine::Vector3 lo = box.Min(), hi = box.Max();
  std::printf("  collider (%.1f, %.1f, %.1f)..(%.1f, %.1f, %.1f)\n", lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
}

// The widths only pad: a name longer than 28 characters is printed whole and pushes the numbers to
// the right.
void PrintBox(const char* kind, const std::string& name, const engine::Bounds& box) {
  const engine::Vector3 lo = box.Min(), hi = box.Max();
  std::printf("%-6s %-28s (%.1f, %.1f, %.1f)..(%.1f, %.1f, %.1f)\n", kind, name.c_str(), lo.x, lo.y, lo.z, hi.x, hi.y,
              hi.z);
}

int Run(int argc, char** argv) {
  CLI::App app{"Builds a sample section and prints its terrain part rectangles and collider boxes"};
  int width = 8, depth = 10;
  app.add_option("--width", width, "Cells across (4 to 64)")->check(CLI::Range(4, 64));
  app.add_option("--depth", depth, "Cells deep (6 to 64)")->check(CLI::Range(6, 64));
  // On a bad option or --help the macro returns from Run with CLI11's exit code, before any engine
  // set-up.
  CLI11_PARSE(app, argc, argv);

  engine::Application::Configure(GameSettings());
  // Keeps log lines out of the report printed below.
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  auto record = SampleRecord(width, depth);
  auto* go = engine::GameObject::Create("LevelSection-sample");
  auto* section = go->AddComponent<LevelSection>();
  // Cleared before the two calls below, so the section is filled and initialised as one that is
  // not being played.
  section->_isPlaying = false;
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, GenerationSettings{}, nullptr);
  // Made after the section has its data; this map serves the printed grid, while SampleLevel makes
  // its own.
  const SectionCellMap map(*section);

  std::printf("section %s: %d x %d cells, %zu environment cells\n", record->UniqueID->c_str(), width, depth,
              record->EnviromentBrickData.size());
  // Far rows first, so z grows upwards on the printed map and the wall block at the far end is at
  // the top.
  for (int z = depth - 1; z >= 0; --z) {
    std::printf("  z %2d  ", z);
    for (int x = 0; x < width; ++x) {
      const T t = map.GetWorldCellType(x, z);
      // The sample's liquid has the same cell type as its holes, so only the brick's hole kind
      // tells them apart. A cell without a brick gives null here and counts as dry.
      const auto brick = section->GetEnviromentBrickDataFromWorldCellPosition({x, 0, z});
      const bool water = brick && brick->EnviromentHoleType == EnviromentBrickHoleType::Water;
      // Water is tested before the hole type, or the liquid row would print as 'o'. At width 8,
      // row 4 reads "#.oooo.#" and row 7 "#~~~~~~#".
      std::putchar(t == T::Solid ? '#' : water ? '~' : t == T::Hole ? 'o' : t == T::LiquidFlow ? '~' : '.');
    }
    std::putchar('\n');
  }
  SampleLevel level(*section, width, depth, 3);
  // The section stands alone, so it is both ends of its level; the flags are set before the
  // surface is generated.
  section->_isLowestSection = true;
  section->_isHighestSection = true;
  // Comes before the section's environment is dereferenced and its surface generated.
  section->GetOrCreateContainers();
  LevelSectionEnviroment& enviroment = *section->_levelSectionEnviroment;
  enviroment.GenerateEnviromentSurface(level, *section);
  int parts = 0;
  for (const auto& ref : enviroment.EnviromentSurface()->SurfaceParts()) {
    const EnviromentSurfacePart* part = ref.Get();
    // A reference whose part is gone is passed over and left out of the count.
    if (!part) continue;
    Print(part->SingleBricks() ? "tiles" : "ground", *part);
    if (part->SingleBricks()) std::printf("         %s\n", part->gameObject().name().c_str());
    ++parts;
  }
  std::printf("%d parts\n", parts);
  // Counts the boxes from three places: the surface's own container, the section's wall container
  // and the floor. A child without a collider is neither printed nor counted.
  int colliders = 0;
  if (const engine::GameObject* container = enviroment.EnviromentSurface()->_colliderContainer.Get())
    for (int i = 0; i < container->transform().childCount(); ++i) {
      const engine::GameObject& go = container->transform().GetChild(i)->gameObject();
      if (const auto* c = go.GetComponent<engine::Collider>()) {
        PrintBox("brick", go.name(), c->bounds());
        ++colliders;
      }
    }
  const engine::Transform& walls = enviroment.ContainingColliders()->transform();
  for (int i = 0; i < walls.childCount(); ++i) {
    const engine::GameObject& go = walls.GetChild(i)->gameObject();
    if (const auto* c = go.GetComponent<engine::Collider>()) {
      PrintBox("wall", go.name(), c->bounds());
      ++colliders;
    }
  }
  // The floor is optional: without one, or with one that has no collider, the total covers the
  // other two groups only.
  if (const engine::GameObject* floor = enviroment.Floor())
    if (const auto* c = floor->GetComponent<engine::Collider>()) {
      PrintBox("floor", floor->name(), c->bounds());
      ++colliders;
    }
  std::printf("%d colliders\n", colliders);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return Quenzo::RunTool("quenzo_section failed: ", Run, argc, argv); }
