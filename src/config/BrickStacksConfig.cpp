/*
 * Draws brick formations from an authored list and turns a formation's records into brick kinds in
 * row order. Init loads the formations' data, which the list methods later read through
 * SectionData. Both list overloads reach GetRandomFormation exactly once, so the random stream
 * advances equally with or without a catalogue.
 */
#include "config/BrickStacksConfig.h"

#include <algorithm>

#include "config/AllDamageablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

void BrickStacksConfig::Init() {
  for (const auto& formation : Formations) {
    if (!formation) continue;
    try {
      formation->LoadDataFromJSON();
    } catch (const std::exception& e) {
      // One bad authored formation must not stop the boot; it is left without data.
      engine::Log::Error("[BrickStacksConfig] Formation '" + formation->name() + "' has malformed JSON: " + e.what());
    }
  }
}

std::shared_ptr<BattleFormationConfig> BrickStacksConfig::GetRandomFormation(QuenzoRandom& random) const {
  if (Formations.empty()) return nullptr;
  // The size is passed as the upper bound, so the index relies on Range leaving that bound out. A
  // null entry in the list can be drawn and returned.
  return Formations[random.Range(0, static_cast<int>(Formations.size()))];
}

std::vector<std::shared_ptr<BrickConfig>> BrickStacksConfig::GetRandomFormationAsList(QuenzoRandom& random) const {
  auto* damageables = ConfigFinder::Damageables();
  if (!damageables) {
    engine::Log::Error("[BrickStacksConfig] No damageables catalogue to look bricks up in");
    GetRandomFormation(random);  // the draw belongs to the stream either way
    return {};
  }
  return GetRandomFormationAsList(random, *damageables);
}

std::vector<std::shared_ptr<BrickConfig>> BrickStacksConfig::GetRandomFormationAsList(
    QuenzoRandom& random, const AllDamageablesConfig& damageables) const {
  std::vector<std::shared_ptr<BrickConfig>> bricks;
  auto formation = GetRandomFormation(random);
  const auto* section = formation ? formation->SectionData() : nullptr;
  // The draw has already been made here, so a null formation or missing data changes the result
  // but not the stream.
  if (!section) return bricks;
  auto list = section->find("BrickData");
  if (list == section->end() || !list->is_array()) return bricks;
  // Bottom row first; bricks on one row keep their record order.
  std::vector<const LevelPartRecord*> records;
  for (const auto& record : *list)
    if (record.is_object()) records.push_back(&record);
  // A record without a numeric PositionY counts as row 0, and a fraction is cut, so 1.9 sorts as
  // row 1.
  auto row = [](const LevelPartRecord* r) {
    auto y = r->find("PositionY");
    return y != r->end() && y->is_number() ? y->get<int>() : 0;
  };
  std::stable_sort(records.begin(), records.end(), [&](auto* a, auto* b) { return row(a) < row(b); });
  for (const auto* record : records) {
    const std::string id = record->value("ID", std::string());
    // Ids the catalogue doesn't know are dropped, so the result can be shorter than the formation.
    if (const auto* brick = damageables.GetBrickPrefabFromID(id)) bricks.push_back(brick->BrickConfig);
  }
  return bricks;
}

std::shared_ptr<BrickStacksConfig> BrickStacksConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<BrickStacksConfig>(j);
}

}  // namespace Quenzo
