// Any bytes as a configuration asset, read as each kind of asset the game loads: reading
// never throws past the loader and never misbehaves; a bad asset is refused with a line.
// fuzz-seeds: content
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/AllCardsConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/LevelPartConfig.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillElement.h"
#include "data/LocalQuenzoTitleData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("quenzo_fuzz_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Resources::SetContentRoot(dir);
    return dir;
  }();
  return root;
}

template <class T>
void LoadAs() {
  engine::Resources::ClearCache();
  (void)Quenzo::LoadConfigAsset<T>("Fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(Root() / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  LoadAs<Quenzo::GameConfig>();
  LoadAs<Quenzo::PlayerConfig>();
  LoadAs<Quenzo::QuestConfig>();
  LoadAs<Quenzo::BrickConfig>();
  LoadAs<Quenzo::EnemyConfig>();
  LoadAs<Quenzo::LevelPartConfig>();
  LoadAs<Quenzo::AllLevelPartsConfig>();
  LoadAs<Quenzo::AllCardsConfig>();
  LoadAs<Quenzo::ResourceConfig>();
  LoadAs<Quenzo::SkillElement>();
  LoadAs<Quenzo::LocalQuenzoTitleData>();
  return 0;
}
