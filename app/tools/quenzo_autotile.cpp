// Runs the autotiler over a cell layout and prints the segments it places, so a layout can
// be dressed and checked without the editor. The layout is a text file: each character one
// cell at (x, layer, row) ('g' ground, 'w' water, '.' or a space none), each line a row,
// a blank line starts the next layer up.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "app/tools/ToolMain.h"
#include "config/ConfigFinder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "level/generation/autotile/AutotileConfig.h"
#include "level/generation/autotile/Autotiler.h"

namespace {

using namespace Quenzo::QuenzoAutotile;

// Index of the first cell type with exactly this name, case included, or -1 when the configuration
// has none.
int TypeIndex(const AutotileConfig& config, const char* name) {
  for (size_t i = 0; i < config.CellTypes.size(); ++i)
    if (config.CellTypes[i] == name) return static_cast<int>(i);
  return -1;
}

// Loads the configuration, turns each marked character into a cell object under the tiler,
// generates once and lists the outcome. A missing configuration, an unreadable layout or an
// unknown character ends it with 1 before anything is generated.
int Run(int argc, char** argv) {
  CLI::App app{"Dresses a cell layout with the autotiler's segments and prints them"};
  std::string layoutPath, contentDir = QUENZO_CONTENT_DIR, configName;
  unsigned seed = 1;
  app.add_option("--layout", layoutPath, "the layout file")->required();
  app.add_option("--content-dir", contentDir, "the content folder");
  app.add_option("--config", configName,
                 "the autotiler configuration's resource name (default: the root configuration's)");
  app.add_option("--seed", seed, "the seed of the prop draws");
  CLI11_PARSE(app, argc, argv);

  engine::Harness harness(false);
  engine::Application::SetPlaying(false);
  // Seeded before any cell or segment exists, so the draws start from the same state for the same
  // --seed.
  engine::Random::InitState(seed);
  // Must come before the configuration is loaded, by name or through the root.
  engine::Resources::SetContentRoot(contentDir);
  std::shared_ptr<const AutotileConfig> config;
  if (!configName.empty()) {
    config = engine::Resources::Load<AutotileConfig>(configName);
  } else if (auto* finder = Quenzo::ConfigFinder::Instance()) {
    // The one the root configuration names, as the game's own assets reach it.
    configName = "the root configuration's";
    // The finder hands out a plain pointer while the tiler is given a shared one, so it gets a
    // copy of its own.
    if (const AutotileConfig* named = finder->AutotileConfig<AutotileConfig>())
      config = std::make_shared<const AutotileConfig>(*named);
  }
  if (!config) {
    std::fprintf(stderr, "quenzo_autotile: no autotiler configuration '%s' under %s\n", configName.c_str(),
                 contentDir.c_str());
    return 1;
  }
  // Takes the configuration by reference, hence after the null test, and runs before Generate
  // places segments.
  RegisterSegmentTemplates(*config);
  std::ifstream in(layoutPath);
  if (!in) {
    std::fprintf(stderr, "quenzo_autotile: cannot read the layout '%s'\n", layoutPath.c_str());
    return 1;
  }
  // Either may be -1. That matters only to a layout that uses the type: its first such cell is
  // then reported as unknown.
  const int ground = TypeIndex(*config, "Ground"), water = TypeIndex(*config, "Water");
  auto* root = engine::GameObject::Create("Autotiler");
  auto* tiler = root->AddComponent<Autotiler>();
  tiler->Init(config);
  std::string line;
  int layer = 0, row = 0, cells = 0;
  while (std::getline(in, line)) {
    if (line.empty()) {
      // Only a blank line after at least one row moves up a layer, so leading and repeated blank
      // lines add none. "gg", blank, blank, "g" puts the last cell in layer 1, row 0. An empty row
      // inside a layer therefore needs a '.' or a space.
      if (row > 0) ++layer;
      row = 0;
      continue;
    }
    for (size_t x = 0; x < line.size(); ++x) {
      const char c = line[x];
      // x is the column in the line, so a gap keeps the cells after it in their places.
      if (c == '.' || c == ' ') continue;
      const int type = c == 'g' ? ground : c == 'w' ? water : -1;
      if (type < 0) {
        std::fprintf(stderr, "quenzo_autotile: unknown cell '%c' at row %d column %zu of layer %d\n", c, row, x, layer);
        return 1;
      }
      auto* go = engine::GameObject::Create("Cell", &root->transform());
      // Layers go up along y and rows along z: the third character of the second line in the first
      // layer lands at (2, 0, 1).
      go->transform().SetPosition({static_cast<float>(x), static_cast<float>(layer), static_cast<float>(row)});
      go->AddComponent<AutotileCell>()->SetCellType(type);
      ++cells;
    }
    ++row;
  }
  // Run once, after the last cell is in place.
  tiler->Generate();
  int placed = 0;
  for (engine::Transform* child : tiler->_generationContainer->transform().children()) {
    const auto* segment = child->gameObject().GetComponent<AutotileSegment>();
    // Children that are not segments are neither printed nor counted.
    if (!segment) continue;
    const engine::Vector3 p = child->position();
    const float turn = child->eulerAngles().y;
    std::string prop;
    // One prop at most is named: with several variations active, the last one; with none, the text
    // stays empty.
    for (const auto& variation : segment->_propVariations)
      if (variation && variation->gameObject().activeSelf()) prop = " prop " + variation->gameObject().name();
    // Negative turns are printed as their positive equal, -90 as 270.
    std::printf("segment %s at (%g, %g, %g) turn %.0f%s\n", segment->_templateName.c_str(), p.x, p.y, p.z,
                turn < 0 ? turn + 360 : turn, prop.c_str());
    ++placed;
  }
  std::printf("%d cells, %zu vertices, %d segments\n", cells, tiler->GetPointPositions().size(), placed);
  return 0;
}

}  // namespace

// An exception that escapes Run exits with 70, apart from the 1 that Run returns itself.
int main(int argc, char** argv) { return Quenzo::RunTool("quenzo_autotile failed: ", Run, argc, argv); }
