/*
 * Reads a level part's stored record and works out which brick and enemy configurations stand in
 * it. LoadDataFromJSON parses the JSON text into Data, Sections finds the section array there, and
 * the enemy list and the counts walk that array, looking each ID up in a damageables catalogue.
 * The overloads without a catalogue fetch the control one through ConfigFinder and log an error
 * when there is none. UpdateBrickAndEnemyCounts parses on demand, whereas the enemy queries see
 * nothing until Data has been filled.
 */
#include "config/LevelPartConfig.h"

#include <algorithm>

#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/EnemyConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
template <class T>
void AddCount(ConfigCounts<T>& counts, const std::shared_ptr<T>& config) {
  // Entries match by pointer, so two configurations count as one kind only when they are the same
  // loaded object. Meeting A, B, A gives {A, 2}, {B, 1}: the order of first meeting is kept, at
  // the cost of a linear search.
  auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == config; });
  if (it == counts.end())
    counts.emplace_back(config, 1);
  else
    ++it->second;
}

template <class T>
void GetCounts(const nlohmann::json& j, std::string_view key, ConfigCounts<T>& out) {
  // Returning here leaves the counts already in `out` untouched; they are replaced only once the
  // field is known to be an object.
  if (!ConfigJson::Has(j, key)) return;
  const auto& map = j.at(std::string(key));
  if (!map.is_object())
    throw ConfigJson::FieldError("field '" + std::string(key) + "': expected an object of counts by asset name");
  out.clear();
  for (const auto& [name, count] : map.items()) {
    if (!count.is_number_integer())
      throw ConfigJson::FieldError("field '" + std::string(key) + "': the count of '" + name + "' is not a number");
    // A name that loads no configuration is dropped and the rest are still read, while a count
    // that is not an integer ends the whole read with an exception.
    if (auto config = LoadConfigAsset<T>(name)) out.emplace_back(config, count.template get<int>());
  }
}

const AllDamageablesConfig* ControlDamageables() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllDamageablesConfig() : nullptr;
}

// The pointer leads into `record` itself, so it holds only as long as that record lives unchanged.
// A value that is not an array counts as missing, which lets callers loop over the result without
// a type check.
const LevelPartRecord* Child(const LevelPartRecord& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() || !it->is_array() ? nullptr : &*it;
}
}  // namespace

// Both authored forms end up as text, so LoadDataFromJSON has a single format to parse. An inline
// object is written back out with an indent of 2, and an absent field gives the empty text.
std::string ReadRecordText(const nlohmann::json& j, std::string_view key) {
  if (!ConfigJson::Has(j, key)) return {};
  const auto& value = j.at(std::string(key));
  if (value.is_string()) return value.get<std::string>();
  if (value.is_object()) return value.dump(2);
  throw ConfigJson::FieldError("field '" + std::string(key) + "': expected the record as text or as an object");
}

bool LevelPartConfig::IsInAllLevelPartsConfig() const {
  auto* finder = ConfigFinder::Instance();
  auto* catalogue = finder ? finder->AllLevelPartsConfig() : nullptr;
  if (!catalogue) return false;
  // Compares addresses, so a copy of a listed part, even with the same UniqueID, is not in the
  // catalogue.
  return std::any_of(catalogue->AllParts.begin(), catalogue->AllParts.end(),
                     [this](const auto& part) { return part.get() == this; });
}

float LevelPartConfig::AppearChance() const {
  auto* finder = ConfigFinder::Instance();
  auto* catalogue = finder ? finder->AllLevelPartsConfig() : nullptr;
  return catalogue ? catalogue->GetPercentChanceOfPartAppearing(*this) : 0.0f;
}

// Parsing finishes before Data is assigned, so a throw leaves the earlier record in place. A
// successful call makes a new record; whoever still holds the old shared pointer keeps the old
// content.
void LevelPartConfig::LoadDataFromJSON() { Data = std::make_shared<LevelPartRecord>(LevelPartRecord::parse(JSON)); }

void LevelPartConfig::AddToAllLevelPartsConfig(AllLevelPartsConfig& allLevelPartsConfig) {
  // The catalogue shares ownership of its parts, so only a shared part can join it.
  auto self = weak_from_this().lock();
  // The lock gives null for a part that no shared_ptr owns, such as one on the stack, where
  // shared_from_this would throw.
  if (!self) {
    engine::Log::Error("[LevelPartConfig] '" + UniqueID + "' is not a loaded asset and cannot join a catalogue");
    return;
  }
  allLevelPartsConfig.AddPartConfig(self);
}

// The result points into the record Data owns, so don't keep it across a LoadDataFromJSON call.
const LevelPartRecord* LevelPartConfig::Sections() const {
  return Data && Data->is_object() ? Child(*Data, "LevelSectionDatas") : nullptr;
}

std::vector<std::shared_ptr<EnemyConfig>> LevelPartConfig::EnemiesInLevelPart() const {
  auto* damageables = ControlDamageables();
  if (!damageables) {
    engine::Log::Error("[LevelPartConfig] No damageables catalogue to look the enemies of '" + UniqueID + "' up in");
    return {};
  }
  return EnemiesInLevelPart(*damageables);
}

// Works on Data as it stands and never parses JSON, so a part whose record is not loaded yet gives
// an empty list. A bad record or an unknown ID is logged and skipped, and the remaining enemies
// are still collected.
std::vector<std::shared_ptr<EnemyConfig>> LevelPartConfig::EnemiesInLevelPart(
    const AllDamageablesConfig& damageables) const {
  std::vector<std::shared_ptr<EnemyConfig>> enemies;
  const auto* sections = Sections();
  if (!sections) return enemies;
  for (const auto& section : *sections) {
    const auto* records = section.is_object() ? Child(section, "EnemyData") : nullptr;
    if (!records) continue;
    for (const auto& record : *records) {
      if (!record.is_object()) {
        engine::Log::Error("EnemyData is NULL");
        continue;
      }
      std::string id = record.value("ID", std::string());
      const auto* prefab = damageables.GetEnemyFromID(id);
      if (!prefab || !prefab->EnemyConfig) {
        engine::Log::Error("Enemy with ID '" + id + "' found in LevelPartConfig '" + UniqueID +
                           "' but no config can be found for it in damageablesConfig");
        continue;
      }
      // Distinct means distinct configuration, not ID: two IDs whose prefabs share one EnemyConfig
      // give one entry.
      if (std::find(enemies.begin(), enemies.end(), prefab->EnemyConfig) == enemies.end())
        enemies.push_back(prefab->EnemyConfig);
    }
  }
  return enemies;
}

// Enemies whose ID leads to no configuration don't count here, since the list leaves them out.
bool LevelPartConfig::DoesPartHaveEnemies() const { return !EnemiesInLevelPart().empty(); }

bool LevelPartConfig::DoesPartHaveEnemies(const AllDamageablesConfig& damageables) const {
  return !EnemiesInLevelPart(damageables).empty();
}

void LevelPartConfig::UpdateBrickAndEnemyCounts() {
  auto* damageables = ControlDamageables();
  if (!damageables) {
    engine::Log::Error("[LevelPartConfig] No damageables catalogue to count the bricks of '" + name() + "' in");
    return;
  }
  UpdateBrickAndEnemyCounts(*damageables);
}

void LevelPartConfig::UpdateBrickAndEnemyCounts(const AllDamageablesConfig& damageables) {
  // An already parsed record is reused as it is. After changing JSON, call LoadDataFromJSON first,
  // or the old sections are counted again.
  if (!Data) {
    try {
      LoadDataFromJSON();
    } catch (const std::exception& e) {
      // The parse error stops here; Data stays null, and the check below then leaves the previous
      // counts standing.
      engine::Log::Error("[LevelPartConfig] " + name() + ": " + e.what());
    }
  }
  if (!Data) {
    engine::Log::Error("Could not load Data for LevelPartConfig '" + name() + "'");
    return;
  }
  // Counted over every section: a kind that stands only in an earlier section still
  // decides which quests may use the part.
  BrickCounts.clear();
  // Cleared before the sections are looked up, so a part without sections ends with empty counts
  // and not with stale ones. The plain BrickCount and EnemyCount numbers are not touched.
  EnemyCounts.clear();
  const auto* sections = Sections();
  if (!sections) return;
  for (const auto& section : *sections) {
    if (!section.is_object()) continue;
    if (const auto* bricks = Child(section, "BrickData")) {
      for (const auto& brick : *bricks) {
        if (!brick.is_object()) continue;
        std::string id = brick.value("ID", std::string());
        const auto* prefab = damageables.GetBrickPrefabFromID(id);
        if (prefab && prefab->BrickConfig)
          AddCount(BrickCounts, prefab->BrickConfig);
        else
          engine::Log::Error("[LevelPartConfig] Brick '" + id + "' of '" + name() + "' has no brick configuration");
      }
    }
    // Counts add up across sections: two of a kind in the first section and one in the second give
    // 3.
    if (const auto* enemies = Child(section, "EnemyData")) {
      for (const auto& enemy : *enemies) {
        if (!enemy.is_object()) continue;
        std::string id = enemy.value("ID", std::string());
        const auto* prefab = damageables.GetEnemyFromID(id);
        if (prefab && prefab->EnemyConfig)
          AddCount(EnemyCounts, prefab->EnemyConfig);
        else
          engine::Log::Error("[LevelPartConfig] Enemy '" + id + "' of '" + name() + "' has no enemy configuration");
      }
    }
  }
}

std::shared_ptr<LevelPartConfig> LevelPartConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<LevelPartConfig>(j);
}

}  // namespace Quenzo
