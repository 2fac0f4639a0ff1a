#include "config/EquipmentConfig.h"

#include "config/ConfigAssets.h"
#include "config/ProjectileConfig.h"

namespace Quenzo {

namespace {
void from_json(const nlohmann::json& j, EquipmentConfig::ProjectileAttribute& a) {
  ConfigJson::GetRef(j, "ProjectileConfig", a.ProjectileConfig);
  ConfigJson::Get(j, "ProjectileQuantity", a.ProjectileQuantity);
}
}  // namespace

void EquipmentConfig::Read(const nlohmann::json& j) {
  ItemConfig::Read(j);
  using namespace ConfigJson;
  Get(j, "EquipmentType", EquipmentType);
  GetTemplate(j, "EquipmentItemPrefab", EquipmentItemPrefab);
  Get(j, "EquipmentID", EquipmentID);
  Get(j, "MaxItemLevel", MaxItemLevel);
  Get(j, "ShowHairWithHelmetItem", ShowHairWithHelmetItem);
  Get(j, "HealthPercent", HealthPercent);
  Get(j, "HealthValue", HealthValue);
  Get(j, "AttackPercent", AttackPercent);
  Get(j, "AttackValue", AttackValue);
  Get(j, "CriticalHitPercentageChance", CriticalHitPercentageChance);
  Get(j, "CriticalHitPercentageMultiplier", CriticalHitPercentageMultiplier);
  Get(j, "InkStateDamageBoost", InkStateDamageBoost);
  Get(j, "FireStateDamageBoost", FireStateDamageBoost);
  Get(j, "FreezeStateDamageBoost", FreezeStateDamageBoost);
  Get(j, "PoisonStateDamageBoost", PoisonStateDamageBoost);
  Get(j, "WaterStateDamageBoost", WaterStateDamageBoost);
  if (Has(j, "ExtraProjectileAttributes")) {
    const auto& list = j.at("ExtraProjectileAttributes");
    if (!list.is_array()) throw FieldError("field 'ExtraProjectileAttributes': expected a list");
    ExtraProjectileAttributes.clear();
    for (const auto& entry : list) {
      ProjectileAttribute attribute;
      from_json(entry, attribute);
      ExtraProjectileAttributes.push_back(std::move(attribute));
    }
  }
}

void EquipmentConfig::WriteImportedFields(nlohmann::ordered_json& j) const {
  j["UniqueID"] = UniqueID;
  j["Name"] = Name;
  j["Description"] = Description;
  j["RarityWeight"] = ConfigJson::FloatToJson(RarityWeight);
  j["HealthPercent"] = ConfigJson::FloatToJson(HealthPercent);
  j["HealthValue"] = HealthValue;
  j["AttackPercent"] = ConfigJson::FloatToJson(AttackPercent);
  j["AttackValue"] = AttackValue;
  j["CriticalHitPercentageChance"] = ConfigJson::FloatToJson(CriticalHitPercentageChance);
  j["CriticalHitPercentageMultiplier"] = ConfigJson::FloatToJson(CriticalHitPercentageMultiplier);
  j["InkStateDamageBoost"] = ConfigJson::FloatToJson(InkStateDamageBoost);
  j["FireStateDamageBoost"] = ConfigJson::FloatToJson(FireStateDamageBoost);
  j["FreezeStateDamageBoost"] = ConfigJson::FloatToJson(FreezeStateDamageBoost);
  j["PoisonStateDamageBoost"] = ConfigJson::FloatToJson(PoisonStateDamageBoost);
  j["WaterStateDamageBoost"] = ConfigJson::FloatToJson(WaterStateDamageBoost);
  auto list = nlohmann::ordered_json::array();
  for (const auto& attribute : ExtraProjectileAttributes) {
    nlohmann::ordered_json entry;
    entry["ProjectileConfig"] = attribute.ProjectileConfig && !attribute.ProjectileConfig->name().empty()
                                    ? nlohmann::ordered_json(attribute.ProjectileConfig->name())
                                    : nlohmann::ordered_json(nullptr);
    entry["ProjectileQuantity"] = attribute.ProjectileQuantity;
    list.push_back(std::move(entry));
  }
  j["ExtraProjectileAttributes"] = std::move(list);
}

}  // namespace Quenzo
