// Builds a sample section with walls, a row of holes and a strip of liquid, lays its terrain
// parts over it and prints each part's rectangle and collider box, so the ground a level
// designer authors can be checked without a window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/sections/EnviromentSurfacePart.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace {

using namespace Quenzo;
using T = EnviromentBrickType;

std::shared_ptr<BrickData> Cell(int x, int z, T type) {
  auto b = std::make_shared<BrickData>();
  b->ID = "enviroment";
  b->Type = BrickType::Enviroment;
  b->EnvBrickType = static_cast<int>(type);
  b->PositionX = x;
  b->PositionZ = z;
  return b;
}

// Walls down both sides, a wall block at the far end, holes across row 4, liquid on row 7.
std::shared_ptr<LevelSectionData> SampleRecord(int width, int depth) {
  auto record = std::make_shared<LevelSectionData>();
  record->UniqueID = "sample";
  record->GridSize = {width, depth};
  record->IsBattle = true;
  for (int z = 0; z < depth; ++z) {
    record->EnviromentBrickData.push_back(Cell(0, z, T::Solid));
    record->EnviromentBrickData.push_back(Cell(width - 1, z, T::Solid));
  }
  for (int x = 2; x < width - 2; ++x) record->EnviromentBrickData.push_back(Cell(x, 4, T::Hole));
  for (int x = 1; x < width - 1; ++x) record->EnviromentBrickData.push_back(Cell(x, 7, T::LiquidFlow));
  for (int x = 3; x < 5 && x < width - 1; ++x)
    for (int z = depth - 2; z < depth; ++z) record->EnviromentBrickData.push_back(Cell(x, z, T::Solid));
  return record;
}

// The solid cells as rectangles: runs along x in each row, grown over the rows that repeat them.
std::vector<engine::BoundsInt> SolidRectangles(const EnviromentCellMap& map, int width, int depth) {
  std::vector<engine::BoundsInt> out;
  std::vector<std::vector<bool>> used(width, std::vector<bool>(depth, false));
  for (int z = 0; z < depth; ++z)
    for (int x = 0; x < width; ++x) {
      if (used[x][z] || map.GetWorldCellType(x, z) != T::Solid) continue;
      int w = 1;
      while (x + w < width && !used[x + w][z] && map.GetWorldCellType(x + w, z) == T::Solid) ++w;
      int d = 1;
      for (bool grow = true; grow && z + d < depth; d += grow ? 1 : 0) {
        for (int i = 0; i < w; ++i)
          if (used[x + i][z + d] || map.GetWorldCellType(x + i, z + d) != T::Solid) grow = false;
      }
      for (int i = 0; i < w; ++i)
        for (int k = 0; k < d; ++k) used[x + i][z + k] = true;
      out.push_back({{x, 0, z}, {w, 1, d}});
    }
  return out;
}

std::shared_ptr<EnviromentMeshConfig> EdgeConfig(const char* mesh, std::vector<std::vector<T>> pattern, T second) {
  auto c = std::make_shared<EnviromentMeshConfig>();
  c->Mesh = mesh;
  c->SecondAllowedType = second;
  c->CellPattern = std::move(pattern);
  c->GenerateRotatedPatterns();
  return c;
}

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

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds a sample section and prints its terrain part rectangles and collider boxes"};
  int width = 8, depth = 10;
  app.add_option("--width", width, "Cells across (4 to 64)")->check(CLI::Range(4, 64));
  app.add_option("--depth", depth, "Cells deep (6 to 64)")->check(CLI::Range(6, 64));
  CLI11_PARSE(app, argc, argv);

  engine::Application::Configure(GameSettings());
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  auto record = SampleRecord(width, depth);
  auto* go = engine::GameObject::Create("LevelSection-sample");
  auto* section = go->AddComponent<LevelSection>();
  section->_isPlaying = false;
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, GenerationSettings{}, nullptr);
  const SectionCellMap map(*section);

  std::printf("section %s: %d x %d cells, %zu environment cells\n", record->UniqueID->c_str(), width, depth,
              record->EnviromentBrickData.size());
  for (int z = depth - 1; z >= 0; --z) {
    std::printf("  z %2d  ", z);
    for (int x = 0; x < width; ++x) {
      const T t = map.GetWorldCellType(x, z);
      std::putchar(t == T::Solid ? '#' : t == T::Hole ? 'o' : t == T::LiquidFlow ? '~' : '.');
    }
    std::putchar('\n');
  }
  int parts = 0;
  for (const engine::BoundsInt& r : SolidRectangles(map, width, depth)) {
    auto* part =
        engine::GameObject::Create("EnviromentSurfacePart", &go->transform())->AddComponent<EnviromentSurfacePart>();
    part->Init(map, r.position, r.size, {}, "surface", false, EnviromentSurfacePart::RemoveableCheck::Both);
    Print("ground", *part);
    ++parts;
  }
  const std::vector<std::shared_ptr<EnviromentMeshConfig>> edges = {
      EdgeConfig("hole-edge", {{T::Hole, T::Free}, {T::Hole, T::Free}}, T::Hole),
      EdgeConfig("hole-corner", {{T::Hole, T::Free}, {T::Free, T::Free}}, T::Hole),
      EdgeConfig("shore", {{T::LiquidFlow, T::Free}, {T::LiquidFlow, T::Free}}, T::LiquidFlow)};
  auto* tiles =
      engine::GameObject::Create("EnviromentSurfacePart", &go->transform())->AddComponent<EnviromentSurfacePart>();
  tiles->Init(map, {0, 0, 0}, {width, 1, depth}, edges, "surface", true, EnviromentSurfacePart::RemoveableCheck::Both);
  Print("tiles", *tiles);
  std::printf("%d parts\n", parts + 1);
  return 0;
}
