#include "config/BattleFormationConfig.h"

namespace Quenzo {

void BattleFormationConfig::LoadDataFromJSON() {
  Data = std::make_shared<LevelPartRecord>(LevelPartRecord::parse(JSON));
}

const LevelPartRecord* BattleFormationConfig::SectionData() const {
  if (!Data || !Data->is_object()) return nullptr;
  auto it = Data->find("LevelSectionData");
  return it == Data->end() || !it->is_object() ? nullptr : &*it;
}

std::shared_ptr<BattleFormationConfig> BattleFormationConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<BattleFormationConfig>();
  using namespace ConfigJson;
  Get(j, "UniqueID", c->UniqueID);
  Get(j, "Hash", c->Hash);
  Get(j, "ID", c->ID);
  Get(j, "IsBattle", c->IsBattle);
  Get(j, "BattleAreaSize", c->BattleAreaSize);
  Get(j, "BrickCount", c->BrickCount);
  Get(j, "EnemyCount", c->EnemyCount);
  c->JSON = ReadRecordText(j, "JSON");
  return c;
}

}  // namespace Quenzo
