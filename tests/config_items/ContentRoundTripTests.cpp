#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "config/ABGroups.h"
#include "config/AbilityConfig.h"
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
#include "config/CardConfig.h"
#include "config/CardConfigProperty.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/CharacterLevelStats.h"
#include "config/ComboAttackConfig.h"
#include "config/ConfigAsset.h"
#include "config/ConfigAssets.h"
#include "config/ConfigCurves.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJson.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/ConfigRecord.h"
#include "config/CsvTable.h"
#include "config/CurrencyType.h"
#include "config/CustomProjectileConfigs.h"
#include "config/DamageKinds.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/EquipmentConfig.h"
#include "config/FirebaseSyncedConfig.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/HealthBarConfig.h"
#include "config/HitPointUIConfig.h"
#include "config/HittableConfig.h"
#include "config/IncludeWeighting.h"
#include "config/ItemBundleConfig.h"
#include "config/ItemConfig.h"
#include "config/ItemTier.h"
#include "config/ItemTierUISettings.h"
#include "config/LevelPartConfig.h"
#include "config/LevelPartTypes.h"
#include "config/LoadingScreenConfig.h"
#include "config/LocalFeatureLocksConfig.h"
#include "config/MonetizationConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/NPCConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileAttackParamaters.h"
#include "config/ProjectileConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "config/SpawnablePrefabEntry.h"
#include "config/SplitterBallV2SkillElementConfig.h"
#include "config/TableImport.h"
#include "config/UIColorConfig.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Resources.h"

namespace Quenzo {
namespace {

using ConfigJson::OrderedJson;
using Writer = std::function<std::optional<OrderedJson>(const std::string& name)>;

template <class T>
Writer Plain() {
  return [](const std::string& name) -> std::optional<OrderedJson> {
    auto asset = LoadConfigAsset<T>(name);
    if (!asset) return std::nullopt;
    return ConfigJson::WriteMembers(*asset);
  };
}

// Records whose kind their "$type" names write through the kind's own table.
template <class T>
Writer Family() {
  return [](const std::string& name) -> std::optional<OrderedJson> {
    auto asset = LoadConfigAsset<T>(name);
    if (!asset) return std::nullopt;
    OrderedJson j = OrderedJson::object();
    asset->Write(j);
    return j;
  };
}

// Which record each shipped file is, by resource name.
const std::vector<std::pair<std::regex, Writer>>& Kinds() {
  static const std::vector<std::pair<std::regex, Writer>> kinds = {
      {std::regex("ConfigFinder"), Plain<ConfigFinder>()},
      // Player-data assets are the data layer's records; its own suite reads them back.
      {std::regex("data/.*"), Writer{}},
      // Battle section records are the level library's; its suites read them back.
      {std::regex("sections/.*"), Writer{}},
      // The parts' and formations' authoring descriptions are the part tool's; the shell's
      // suite saves every one back into its shipped asset.
      {std::regex("authoring/.*"), Writer{}},
      // The store's catalogue has a reader of the economy's own and no writer; the economy's
      // tests read every item of it.
      {std::regex("store/.*"), Writer{}},
      // The catalogue's playable characters have a reader of the economy's own; the equipment
      // screens' suite reads the shipped ones.
      {std::regex("economy/.*"), Writer{}},
      // The encounters' pools have readers of the progression; its suite reads the shipped ones.
      {std::regex("encounters/.*"), Writer{}},
      // Camera framings are the shell's camera records, read by its boot chain.
      {std::regex("camera/.*"), Writer{}},
      // Behaviour graphs are read by their runtime, and checked by the enemies' suite.
      {std::regex("graphs/.*"), Writer{}},
      // The clan badges and levels have readers of their own; the social screens' suite reads
      // the shipped ones.
      {std::regex("social/.*"), Writer{}},
      // The backend service's catalogue and news are its own; the service's suite reads them.
      {std::regex("server/.*"), Writer{}},
      // The languages, the overworld layouts and the quests' descriptions have readers of the
      // shell and the progression; their suites read the shipped ones.
      {std::regex("languages/.*"), Writer{}},
      {std::regex("overworlds/.*"), Writer{}},
      {std::regex("quests/QuestInfo"), Writer{}},
      // The level looks' palettes have a reader of the shell's presentation; its suite reads
      // the shipped ones.
      {std::regex("presentation/LookPalettes"), Writer{}},
      // The autotiler's configuration is the level generation's record; its suite reads the
      // shipped one and writes it back unchanged.
      {std::regex("autotile/AutotileConfig"), Writer{}},
      {std::regex("GameConfig"), Plain<GameConfig>()},
      {std::regex("abilities/AllAbilitiesConfig"), Plain<AllAbilitiesConfig>()},
      {std::regex("bricks/AllDamageablesConfig"), Plain<AllDamageablesConfig>()},
      {std::regex("bricks/BrickStacksConfig"), Plain<BrickStacksConfig>()},
      {std::regex("bricks/stacks/.*"), Plain<BattleFormationConfig>()},
      {std::regex("bricks/hittable-.*"), Plain<HittableConfig>()},
      {std::regex("bricks/.*"), Plain<BrickConfig>()},
      {std::regex("cards/AllCardsConfig"), Plain<AllCardsConfig>()},
      {std::regex("enemies/AllDamagebleStatesConfig"), Plain<AllDamagebleStatesConfig>()},
      {std::regex("enemies/AllNPCConfig"), Plain<AllNPCConfig>()},
      {std::regex("enemies/npc-.*"), Plain<NPCConfig>()},
      {std::regex("enemies/.*"), Plain<EnemyConfig>()},
      {std::regex("equipment/AllEquipmentConfig"), Plain<AllEquipmentConfig>()},
      {std::regex("formations/.*"), Plain<BattleFormationConfig>()},
      {std::regex("items/AllItemsConfig"), Plain<AllItemsConfig>()},
      {std::regex("items/AllResourcesConfig"), Plain<AllResourcesConfig>()},
      {std::regex("items/AllSpawnablesConfig"), Plain<AllSpawnablesConfig>()},
      {std::regex("levelparts/AllLevelPartsConfig-.*"), Plain<AllLevelPartsConfig>()},
      {std::regex("levelparts/.*"), Plain<LevelPartConfig>()},
      {std::regex("player/CharacterAttributeDetailsConfig"), Plain<CharacterAttributeDetailsConfig>()},
      {std::regex("player/PlayerConfig"), Plain<PlayerConfig>()},
      {std::regex("player/PlayerLoadoutBoosterConfig"), Plain<PlayerLoadoutBoosterConfig>()},
      {std::regex("presentation/AnalyticsConfig"), Plain<AnalyticsConfig>()},
      {std::regex("presentation/EnviromentMesh-.*"), Plain<EnviromentMeshConfig>()},
      {std::regex("presentation/EnviromentPropsConfig-.*"), Plain<EnviromentPropsConfig>()},
      {std::regex("presentation/EnviromentSurfaceConfig-.*"), Plain<EnviromentSurfaceConfig>()},
      {std::regex("presentation/FlagsConfig"), Plain<FlagsConfig>()},
      {std::regex("presentation/HealthBarConfig"), Plain<HealthBarConfig>()},
      {std::regex("presentation/HitPointUIConfig"), Plain<HitPointUIConfig>()},
      {std::regex("presentation/LoadingScreenConfig"), Plain<LoadingScreenConfig>()},
      {std::regex("presentation/LocalFeatureLocksConfig"), Plain<LocalFeatureLocksConfig>()},
      {std::regex("presentation/MonetizationConfig"), Plain<MonetizationConfig>()},
      {std::regex("presentation/MultiplicationGateConfig"), Plain<MultiplicationGateConfig>()},
      {std::regex("presentation/PrefabsConfig"), Plain<PrefabsConfig>()},
      {std::regex("presentation/UIColorConfig"), Plain<UIColorConfig>()},
      {std::regex("presentation/.*"), Family<GraphicsConfig>()},
      {std::regex("quests/AllQuestsConfig-.*"), Plain<AllQuestsConfig>()},
      {std::regex("quests/.*"), Plain<QuestConfig>()},
      {std::regex("skills/AllSkillsConfig-.*"), Plain<AllSkillsConfig>()},
      {std::regex("skills/ComboAttackConfig"), Plain<ComboAttackConfig>()},
      {std::regex("skills/elements/.*"), Family<SkillElement>()},
      {std::regex("(skills|cards|items|abilities|equipment)/.*"), Family<ResourceConfig>()},
  };
  return kinds;
}

bool SameNumber(const nlohmann::json& a, const OrderedJson& b) {
  if (a.is_number_integer() && b.is_number_integer()) return a.get<long long>() == b.get<long long>();
  // Fields are floats: a file's 0.1 and the written float are the same float.
  return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
}

// Every value of the file stands in what was written: a key the reader drops, or a value it
// changes, is named with its path.
void ExpectCovered(const nlohmann::json& file, const OrderedJson& written, const std::string& path,
                   std::vector<std::string>& faults) {
  if (file.is_object()) {
    if (!written.is_object()) {
      faults.push_back(path + ": written as " + written.dump());
      return;
    }
    for (auto it = file.begin(); it != file.end(); ++it) {
      if (path.empty() && it.key() == "$type") continue;
      auto w = written.find(it.key());
      if (w == written.end()) {
        faults.push_back(path + "/" + it.key() + ": not read");
        continue;
      }
      ExpectCovered(it.value(), *w, path + "/" + it.key(), faults);
    }
  } else if (file.is_array()) {
    if (!written.is_array() || written.size() != file.size()) {
      faults.push_back(path + ": " + file.dump() + " written as " + written.dump());
      return;
    }
    for (size_t i = 0; i < file.size(); ++i) ExpectCovered(file[i], written[i], path + "/" + std::to_string(i), faults);
  } else if (file.is_number() && written.is_number()) {
    if (!SameNumber(file, written)) faults.push_back(path + ": " + file.dump() + " written as " + written.dump());
  } else if (file.dump() != written.dump()) {
    faults.push_back(path + ": " + file.dump() + " written as " + written.dump());
  }
}

TEST(ShippedContentRoundTrip, EveryFieldOfEveryAssetReadsAndWritesBackUnchanged) {
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  engine::Resources::ClearCache();
  const std::filesystem::path root = QUENZO_CONTENT_DIR;
  size_t checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    SCOPED_TRACE(name);
    const Writer* writer = nullptr;
    for (const auto& [pattern, w] : Kinds())
      if (std::regex_match(name, pattern)) {
        writer = &w;
        break;
      }
    ASSERT_NE(writer, nullptr) << "no record kind for " << name;
    if (!*writer) continue;
    auto written = (*writer)(name);
    ASSERT_TRUE(written.has_value()) << name << " does not load";
    const auto file = nlohmann::json::parse(*engine::ReadTextFile(entry.path()));
    std::vector<std::string> faults;
    ExpectCovered(file, *written, "", faults);
    for (const auto& fault : faults) ADD_FAILURE() << name << fault;
    ++checked;
  }
  EXPECT_GT(checked, 200u);
}

}  // namespace
}  // namespace Quenzo
