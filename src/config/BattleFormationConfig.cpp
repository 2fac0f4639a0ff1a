/*
 * Turns the formation's JSON text into a record and hands out its section; LoadDataFromJSON has to
 * run before SectionData can return anything from that text.
 */
#include "config/BattleFormationConfig.h"

#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

void BattleFormationConfig::LoadDataFromJSON() {
  // Parsing finishes before the assignment, so a throw leaves the previous Data in place.
  Data = std::make_shared<LevelPartRecord>(LevelPartRecord::parse(JSON));
}

const LevelPartRecord* BattleFormationConfig::SectionData() const {
  if (!Data || !Data->is_object()) return nullptr;
  auto it = Data->find("LevelSectionData");
  return it == Data->end() || !it->is_object() ? nullptr : &*it;
}

std::shared_ptr<BattleFormationConfig> BattleFormationConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<BattleFormationConfig>(j);
}

}  // namespace Quenzo
