// Any bytes as a configuration asset among a copy of the shipped content, read as each kind
// of asset the game loads, so its references to other assets resolve and are followed:
// reading never throws past the loader and never misbehaves; a bad asset is refused with a
// line. The title data is read the same way.
// fuzz-seeds: content
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/AllAbilitiesConfig.h"
#include "config/AllCardsConfig.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllDamagebleStatesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllItemsConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/AnalyticsConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/ComboAttackConfig.h"
#include "config/ConfigAssets.h"
#include "config/EnemyConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/HealthBarConfig.h"
#include "config/HitPointUIConfig.h"
#include "config/HittableConfig.h"
#include "config/LevelPartConfig.h"
#include "config/LoadingScreenConfig.h"
#include "config/LocalFeatureLocksConfig.h"
#include "config/MonetizationConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/NPCConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillElement.h"
#include "config/UIColorConfig.h"
#include "data/LocalQuenzoTitleData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

// Builds the content copy on the first call and hands back the same path afterwards, so one
// process pays for the copy once and each later input only replaces one file in it.
const fs::path& Root() {
  static const fs::path root = [] {
    engine::Log::SetConsoleEnabled(false);
    // The process id keeps fuzzers running side by side out of each other's folder.
    auto dir = fs::temp_directory_path() / ("quenzo_fuzz_config_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id has to go first: a plain recursive copy
    // throws when a file already exists.
    fs::remove_all(dir);
    fs::copy(QUENZO_CONTENT_DIR, dir, fs::copy_options::recursive);
    // Loads resolve names against this root, so Root() must have run before the first LoadAs; the
    // entry point sees to that by opening its output file through it.
    engine::Resources::SetContentRoot(dir);
    return dir;
  }();
  return root;
}

// Reads Fuzz.json as a T and drops the result, since a refused asset is as good an outcome as a
// loaded one. The check is that the call returns: an exception leaving it would end the process.
template <class T>
void LoadAs() {
  // Each kind reads the input afresh, and the shipped assets it references with it.
  engine::Resources::ClearCache();
  (void)Quenzo::LoadConfigAsset<T>("Fuzz");
}

}  // namespace

// Puts the input into the content copy as Fuzz.json, then loads that one file as one type after
// another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // The inner scope closes the stream, so the bytes are on file before the first load.
    // Truncation matters because the name is reused: a 10-byte input after a 50-byte one must
    // leave 10 bytes, not 40 old ones behind them.
    std::ofstream out(Root() / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Since LoadAs clears the cache each time, no load leans on an earlier one. A new asset type is
  // covered only once it has its own line here.
  LoadAs<Quenzo::AllAbilitiesConfig>();
  LoadAs<Quenzo::AllCardsConfig>();
  LoadAs<Quenzo::AllDamageablesConfig>();
  LoadAs<Quenzo::AllDamagebleStatesConfig>();
  LoadAs<Quenzo::AllEquipmentConfig>();
  LoadAs<Quenzo::AllItemsConfig>();
  LoadAs<Quenzo::AllLevelPartsConfig>();
  LoadAs<Quenzo::AllQuestsConfig>();
  LoadAs<Quenzo::AllResourcesConfig>();
  LoadAs<Quenzo::AllSkillsConfig>();
  LoadAs<Quenzo::AllSpawnablesConfig>();
  LoadAs<Quenzo::AnalyticsConfig>();
  LoadAs<Quenzo::BattleFormationConfig>();
  LoadAs<Quenzo::BrickConfig>();
  LoadAs<Quenzo::BrickStacksConfig>();
  LoadAs<Quenzo::CharacterAttributeDetailsConfig>();
  LoadAs<Quenzo::ComboAttackConfig>();
  LoadAs<Quenzo::EnemyConfig>();
  LoadAs<Quenzo::EnviromentPropsConfig>();
  LoadAs<Quenzo::EnviromentMeshConfig>();
  LoadAs<Quenzo::EnviromentSurfaceConfig>();
  LoadAs<Quenzo::FlagsConfig>();
  LoadAs<Quenzo::GameConfig>();
  LoadAs<Quenzo::GraphicsConfig>();
  LoadAs<Quenzo::VisualsConfig>();
  LoadAs<Quenzo::HealthBarConfig>();
  LoadAs<Quenzo::HitPointUIConfig>();
  LoadAs<Quenzo::HittableConfig>();
  LoadAs<Quenzo::LevelPartConfig>();
  LoadAs<Quenzo::LoadingScreenConfig>();
  LoadAs<Quenzo::LocalFeatureLocksConfig>();
  LoadAs<Quenzo::MonetizationConfig>();
  LoadAs<Quenzo::MultiplicationGateConfig>();
  LoadAs<Quenzo::NPCConfig>();
  LoadAs<Quenzo::AllNPCConfig>();
  LoadAs<Quenzo::PlayerConfig>();
  LoadAs<Quenzo::PlayerLoadoutBoosterConfig>();
  LoadAs<Quenzo::PrefabsConfig>();
  LoadAs<Quenzo::QuestConfig>();
  LoadAs<Quenzo::ResourceConfig>();
  LoadAs<Quenzo::SkillElement>();
  LoadAs<Quenzo::UIColorConfig>();
  LoadAs<Quenzo::LocalQuenzoTitleData>();
  return 0;
}
