/*
 * Describes fighters as plain data and groups them in a list that can be searched. An NPCConfig
 * carries its own numbers and shares its skill and equipment configurations through shared
 * pointers; AllNPCConfig shares ownership of the fighters the same way and hands out those same
 * objects, not copies. A change made through a returned pointer is therefore seen by every holder.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Declarations are enough for the shared pointers below; code that looks inside a skill or
// equipment has to include its header.
class SkillConfig;
class EquipmentConfig;

// A computer-driven fighter.
class NPCConfig : public ConfigAsset {
 public:
  std::string UniqueID;
  std::string Name = "None";
  int Health = 100;
  int Attack = 10;
  int StartingBalls = 20;
  std::vector<std::shared_ptr<SkillConfig>> SkillConfigs;
  // Each of the three equipment pointers is null until set, so check before use.
  std::shared_ptr<EquipmentConfig> HeadEquipment;
  std::shared_ptr<EquipmentConfig> BodyEquipment;
  // The field table uses this same spelling as the JSON name, so correcting it in one place would
  // break the match with existing assets.
  std::shared_ptr<EquipmentConfig> BackPeiceEquipment;

  static std::shared_ptr<NPCConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(
        Field("UniqueID", &NPCConfig::UniqueID), Field("Name", &NPCConfig::Name), Field("Health", &NPCConfig::Health),
        Field("Attack", &NPCConfig::Attack), Field("StartingBalls", &NPCConfig::StartingBalls),
        Field("SkillConfigs", &NPCConfig::SkillConfigs), Field("HeadEquipment", &NPCConfig::HeadEquipment),
        Field("BodyEquipment", &NPCConfig::BodyEquipment), Field("BackPeiceEquipment", &NPCConfig::BackPeiceEquipment));
  }
};

class AllNPCConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<NPCConfig>> AllNPCConfigs;

  // First with that UniqueID, or null (no log).
  std::shared_ptr<NPCConfig> GetNPCConfigFromID(const std::string& id) const;
  // Drawn on the engine's unseeded source; null for an empty list.
  std::shared_ptr<NPCConfig> GetRandomNPCConfig() const;

  static std::shared_ptr<AllNPCConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() { return MemberTable(Field("AllNPCConfigs", &AllNPCConfig::AllNPCConfigs)); }
};

}  // namespace Quenzo
