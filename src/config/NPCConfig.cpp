/*
 * Loads fighter configurations and finds one in the list, either by ID or at random.
 */
#include "config/NPCConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Random.h"

namespace Quenzo {

std::shared_ptr<NPCConfig> NPCConfig::FromJson(const nlohmann::json& j) { return ConfigJson::ReadRecord<NPCConfig>(j); }

std::shared_ptr<NPCConfig> AllNPCConfig::GetNPCConfigFromID(const std::string& id) const {
  // Null entries are skipped, and with a repeated ID the earliest entry wins.
  for (const auto& npc : AllNPCConfigs)
    if (npc && npc->UniqueID == id) return npc;
  return nullptr;
}

std::shared_ptr<NPCConfig> AllNPCConfig::GetRandomNPCConfig() const {
  if (AllNPCConfigs.empty()) return nullptr;
  // The drawn slot is returned as it is, so a null entry comes back as null.
  return AllNPCConfigs[engine::Random::Range(0, static_cast<int>(AllNPCConfigs.size()))];
}

std::shared_ptr<AllNPCConfig> AllNPCConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllNPCConfig>(j);
}

}  // namespace Quenzo
