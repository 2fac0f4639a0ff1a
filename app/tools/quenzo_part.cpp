// Saves level parts and battle formations from their authoring descriptions into their
// assets, as the part authoring components save them in an editor: the sections are built
// live from the description, recorded afresh, counted and hashed. `--check` writes nothing
// and names every asset whose save would differ from what is shipped.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSettings.h"
#include "app/tools/ToolMain.h"
#include "config/CatalogueSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "shell/GameScenes.h"
#include "shell/boot/PartAuthoring.h"

namespace {

using namespace Quenzo;
using Json = nlohmann::ordered_json;

int Run(int argc, char** argv) {
  CLI::App app{"Saves level parts and formations from their authoring descriptions into content/"};
  std::vector<std::string> descriptions;
  std::string contentDir = QUENZO_CONTENT_DIR;
  bool check = false;
  app.add_option("descriptions", descriptions, "authoring descriptions (JSON)")->required();
  app.add_option("--content-dir", contentDir, "the content folder");
  app.add_flag("--check", check, "write nothing; name every asset whose save differs from the file");
  CLI11_PARSE(app, argc, argv);

  engine::Application::Configure(GameSettings());
  engine::Application::SetPlaying(false);
  engine::Resources::SetContentRoot(contentDir);
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  if (!InitCatalogues()) {
    std::fprintf(stderr, "quenzo_part: no root configuration under %s\n", contentDir.c_str());
    return 1;
  }
  RegisterGameTemplates();
  const std::filesystem::path content = contentDir;
  int failed = 0, differing = 0, written = 0;
  for (const std::string& path : descriptions) {
    std::string asset, text;
    try {
      const Json description = Json::parse(ReadAuthoringText(path));
      std::tie(asset, text) = SavePartDescription(description);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quenzo_part: %s not saved: %s\n", path.c_str(), e.what());
      ++failed;
      continue;
    }
    const std::filesystem::path target = content / (asset + ".json");
    std::string shipped;
    if (std::filesystem::exists(target)) shipped = ReadAuthoringText(target);
    if (shipped == text) {
      std::printf("unchanged %s\n", asset.c_str());
      continue;
    }
    if (check) {
      std::printf("differs %s\n", asset.c_str());
      ++differing;
      continue;
    }
    // Written whole to a side file first: a failed write never leaves half an asset.
    const std::filesystem::path side = target.string() + ".saving";
    {
      std::ofstream out(side, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) {
        std::fprintf(stderr, "quenzo_part: cannot write %s\n", side.c_str());
        ++failed;
        continue;
      }
    }
    std::filesystem::rename(side, target);
    std::printf("saved %s\n", asset.c_str());
    ++written;
  }
  std::printf("%zu descriptions, %d saved, %d differ, %d failed\n", descriptions.size(), written, differing, failed);
  return failed > 0 || differing > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return Quenzo::RunTool("quenzo_part failed: ", Run, argc, argv); }
