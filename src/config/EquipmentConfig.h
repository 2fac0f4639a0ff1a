/*
 * Describes wearable items by their stats, each tier as a separate record built on ItemConfig. The
 * bonus stats default to zero, and the Has methods for them treat only values above zero as
 * present, so callers can ask whether a stat exists without comparing fields themselves. Those
 * methods read the fields at the time of the call and keep no state. Read and Write cover the
 * ItemConfig fields as well, since the member table extends that of the base.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ItemConfig.h"

namespace Quenzo {

class ProjectileConfig;

// One tier of one wearable. All tiers of an item share its EquipmentID; each
// (EquipmentID, ItemTier) pair is its own record.
class EquipmentConfig : public ItemConfig {
 public:
  // Extra balls the item grants.
  struct ProjectileAttribute {
    // The Quenzo:: prefix names the class, since the member of the same name hides it here. The
    // pointer is null until set.
    std::shared_ptr<Quenzo::ProjectileConfig> ProjectileConfig;
    int ProjectileQuantity = 0;
    // A table of its own lets the entries of the list be handled field by field like the outer
    // record.
    static constexpr auto Members() {
      return MemberTable(Field("ProjectileConfig", &ProjectileAttribute::ProjectileConfig),
                         Field("ProjectileQuantity", &ProjectileAttribute::ProjectileQuantity));
    }
  };

  ClientServerShared::EquipmentType EquipmentType = ClientServerShared::EquipmentType::Helmet;
  engine::TemplateRef EquipmentItemPrefab;
  std::string EquipmentID;
  // Highest level with levelled stats.
  int MaxItemLevel = 5;
  bool ShowHairWithHelmetItem = false;
  float HealthPercent = 0;  // fraction: 0.1 is 10 %
  int HealthValue = 0;      // flat, at level 1
  float AttackPercent = 0;
  int AttackValue = 0;
  float CriticalHitPercentageChance = 0;
  float CriticalHitPercentageMultiplier = 0;
  float InkStateDamageBoost = 0;
  float FireStateDamageBoost = 0;
  float FreezeStateDamageBoost = 0;
  float PoisonStateDamageBoost = 0;
  float WaterStateDamageBoost = 0;
  std::vector<ProjectileAttribute> ExtraProjectileAttributes;

  // Either form is enough: HealthPercent 0 with HealthValue 3 gives true, while 0 with 0 or a
  // negative value gives false.
  bool HasHealthAttribute() const { return HealthPercent > 0 || HealthValue > 0; }
  bool HasAttackAttribute() const { return AttackPercent > 0 || AttackValue > 0; }
  // The comparison is strict, so a chance of exactly 0, the default, counts as no attribute.
  bool HasCriticalHitPercentageChance() const { return CriticalHitPercentageChance > 0; }
  bool HasCriticalHitPercentageMultiplier() const { return CriticalHitPercentageMultiplier > 0; }
  bool HasInkStateDamageBoost() const { return InkStateDamageBoost > 0; }
  bool HasFireStateDamageBoost() const { return FireStateDamageBoost > 0; }
  bool HasFreezeStateDamageBoost() const { return FreezeStateDamageBoost > 0; }
  bool HasPoisonStateDamageBoost() const { return PoisonStateDamageBoost > 0; }
  bool HasWaterStateDamageBoost() const { return WaterStateDamageBoost > 0; }
  // Looks at the list alone: one entry with ProjectileQuantity 0 already makes this true.
  bool HasExtraProjectilesAttributes() const { return !ExtraProjectileAttributes.empty(); }
  // Authoring condition of the hair flag.
  bool ShowHairRequired() const { return EquipmentType == ClientServerShared::EquipmentType::Helmet; }

  // Gives code that holds an ItemConfig the equipment fields without a cast; the returned pointer
  // does not own the record.
  const EquipmentConfig* AsEquipment() const override { return this; }
  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(
        ItemConfig::Members(), Field("EquipmentType", &EquipmentConfig::EquipmentType),
        Field("EquipmentItemPrefab", &EquipmentConfig::EquipmentItemPrefab),
        Field("EquipmentID", &EquipmentConfig::EquipmentID), Field("MaxItemLevel", &EquipmentConfig::MaxItemLevel),
        Field("ShowHairWithHelmetItem", &EquipmentConfig::ShowHairWithHelmetItem),
        Field("HealthPercent", &EquipmentConfig::HealthPercent), Field("HealthValue", &EquipmentConfig::HealthValue),
        Field("AttackPercent", &EquipmentConfig::AttackPercent), Field("AttackValue", &EquipmentConfig::AttackValue),
        Field("CriticalHitPercentageChance", &EquipmentConfig::CriticalHitPercentageChance),
        Field("CriticalHitPercentageMultiplier", &EquipmentConfig::CriticalHitPercentageMultiplier),
        Field("InkStateDamageBoost", &EquipmentConfig::InkStateDamageBoost),
        Field("FireStateDamageBoost", &EquipmentConfig::FireStateDamageBoost),
        Field("FreezeStateDamageBoost", &EquipmentConfig::FreezeStateDamageBoost),
        Field("PoisonStateDamageBoost", &EquipmentConfig::PoisonStateDamageBoost),
        Field("WaterStateDamageBoost", &EquipmentConfig::WaterStateDamageBoost),
        Field("ExtraProjectileAttributes", &EquipmentConfig::ExtraProjectileAttributes));
  }
};

}  // namespace Quenzo
