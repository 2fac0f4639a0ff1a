#include "config/NPCConfig.h"

#include "config/ConfigAssets.h"
#include "config/EquipmentConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Random.h"

namespace Quenzo {

std::shared_ptr<NPCConfig> NPCConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<NPCConfig>();
  using namespace ConfigJson;
  Get(j, "UniqueID", c->UniqueID);
  Get(j, "Name", c->Name);
  Get(j, "Health", c->Health);
  Get(j, "Attack", c->Attack);
  Get(j, "StartingBalls", c->StartingBalls);
  GetRefs(j, "SkillConfigs", c->SkillConfigs);
  GetRef(j, "HeadEquipment", c->HeadEquipment);
  GetRef(j, "BodyEquipment", c->BodyEquipment);
  GetRef(j, "BackPeiceEquipment", c->BackPeiceEquipment);
  return c;
}

std::shared_ptr<NPCConfig> AllNPCConfig::GetNPCConfigFromID(const std::string& id) const {
  for (const auto& npc : AllNPCConfigs)
    if (npc && npc->UniqueID == id) return npc;
  return nullptr;
}

std::shared_ptr<NPCConfig> AllNPCConfig::GetRandomNPCConfig() const {
  if (AllNPCConfigs.empty()) return nullptr;
  return AllNPCConfigs[engine::Random::Range(0, static_cast<int>(AllNPCConfigs.size()))];
}

std::shared_ptr<AllNPCConfig> AllNPCConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<AllNPCConfig>();
  ConfigJson::GetRefs(j, "AllNPCConfigs", c->AllNPCConfigs);
  return c;
}

}  // namespace Quenzo
