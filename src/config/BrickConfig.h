/*
 * Describes a brick kind: its type, health, damage, rolling, drops and sound material. The enums
 * come with name tables that supply their text form. Environment flags are kept as bits in one int
 * and pass through a pair of static converters whenever the member table reads or writes them.
 * FromJson starts from a default object and calls Read on it, while Write goes the other way.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"

namespace Quenzo {

class ResourceConfig;

// Regular is the default type; ShowEnviromentBrickType is true only for Enviroment.
enum class BrickType { Regular = 0, Enviroment = 1 };

QUENZO_ENUM_NAMES(BrickType, {{BrickType::Regular, "Regular"}, {BrickType::Enviroment, "Enviroment"}})

// Bit flags; written in JSON as a list of names.
enum class EnviromentBrickType { Free = 1, Hole = 2, Solid = 4, Angled = 8, LiquidFlow = 16 };

// EnviromentFlags walks this table, so a new flag needs an entry here or it is dropped from the
// list that gets written. It also needs an unused power of two, or it would overlap an existing
// bit.
QUENZO_ENUM_NAMES(EnviromentBrickType, {{EnviromentBrickType::Free, "Free"},
                                        {EnviromentBrickType::Hole, "Hole"},
                                        {EnviromentBrickType::Solid, "Solid"},
                                        {EnviromentBrickType::Angled, "Angled"},
                                        {EnviromentBrickType::LiquidFlow, "LiquidFlow"}})

enum class EnviromentBrickHoleType { None = 0, Hole = 1, Water = 2, Lava = 3 };

// These are plain consecutive values, not bits. Hole is 1 here but 2 in EnviromentBrickType, so
// the integers of the two enums must not be mixed.
QUENZO_ENUM_NAMES(EnviromentBrickHoleType, {{EnviromentBrickHoleType::None, "None"},
                                            {EnviromentBrickHoleType::Hole, "Hole"},
                                            {EnviromentBrickHoleType::Water, "Water"},
                                            {EnviromentBrickHoleType::Lava, "Lava"}})

enum class BrickMaterialSFXType { Default = 0, Wood = 1, Stone = 2, Explosive = 3, MegaBarrel = 4, None = 5 };

// None is 5 and Default is 0, so a zero value means the default sound material, not silence.
QUENZO_ENUM_NAMES(BrickMaterialSFXType, {{BrickMaterialSFXType::Default, "Default"},
                                         {BrickMaterialSFXType::Wood, "Wood"},
                                         {BrickMaterialSFXType::Stone, "Stone"},
                                         {BrickMaterialSFXType::Explosive, "Explosive"},
                                         {BrickMaterialSFXType::MegaBarrel, "MegaBarrel"},
                                         {BrickMaterialSFXType::None, "None"}})

// Tuning of one brick kind. A brick without a configuration gets a fresh one with exactly
// these defaults.
class BrickConfig : public ConfigAsset {
 public:
  std::string ID;
  BrickType Type = BrickType::Regular;
  bool IsStandardBrick = false;
  // Inside the class this member hides the enum of the same name, which is why the enum is written
  // as Quenzo::EnviromentBrickType. The same holds for the other members named after their type.
  // Zero means no flag is set.
  int EnviromentBrickType = 0;  // EnviromentBrickType flags
  Quenzo::EnviromentBrickHoleType EnviromentHoleType = Quenzo::EnviromentBrickHoleType::None;
  // Changing this or another default also changes bricks that have no configuration of their own.
  int MaxHealth = 25;
  bool AlwaysShowHealth = false;
  bool ChangeColorBasedOnHealth = true;
  float RelativeHealthScaling = 1;
  bool IsSpecial = false;
  bool DoesAreaDamage = false;
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  float AreaDamageAmount = 100;
  float DamageRadius = 4;
  bool CanRandomRotateModel = false;
  float DamageTakenScale = 0.8f;
  bool ChangeBrickBrokenVFXColorToBrickColor = false;
  bool CanRoll = false;
  bool CanTakeDamage = true;
  bool Walkable = true;
  bool CrushBricksInFrontWhenRolling = false;
  bool CanRollAnimation = false;
  float RollAnimationDurationMul = 1;
  // Shared ownership: a brick that reached itself through its children would never be freed.
  std::vector<std::shared_ptr<BrickConfig>> ChildBricks;
  // Null by default while CanDropResource defaults to true, so that flag alone does not show that
  // there is a resource to drop.
  std::shared_ptr<Quenzo::ResourceConfig> ResourceConfig;
  bool CanDropResource = true;
  int ResourceAmountToDrop = 1;
  std::string Icon;
  Quenzo::BrickMaterialSFXType BrickMaterialSFXType = Quenzo::BrickMaterialSFXType::Default;

  // Meant for one flag at a time: with a value of 10, Hole (2) is set and Solid (4) is not. A
  // combined mask would succeed if just one of its bits matched.
  bool HasEnviromentFlag(Quenzo::EnviromentBrickType flag) const {
    return (EnviromentBrickType & static_cast<int>(flag)) != 0;
  }
  // Authoring conditions of the environment fields.
  bool ShowEnviromentBrickType() const { return Type == BrickType::Enviroment; }

  // EnviromentBrickType as its list of flag names.
  static std::vector<Quenzo::EnviromentBrickType> EnviromentFlags(const BrickConfig& brick);
  // Replaces the whole set rather than adding to it, so an empty list clears the flags.
  static void SetEnviromentFlags(BrickConfig& brick, std::vector<Quenzo::EnviromentBrickType> flags);
  bool ShowEnviromentHoleType() const {
    // An exact match, unlike HasEnviromentFlag: true for Hole alone (2), false for Hole with
    // Angled (10).
    return EnviromentBrickType == static_cast<int>(Quenzo::EnviromentBrickType::Hole);
  }

  static std::shared_ptr<BrickConfig> FromJson(const nlohmann::json& j);
  // Works on an existing object, which lets FromJson supply the defaults first.
  void Read(const nlohmann::json& j);
  // ordered_json keeps keys in insertion order, whereas nlohmann::json sorts them.
  void Write(nlohmann::ordered_json& j) const;

  // EnviromentBrickType is a Property rather than a Field because its int has to be exchanged as a
  // list of flags; a plain Field would bind the raw number.
  static constexpr auto Members() {
    return MemberTable(
        Field("ID", &BrickConfig::ID), Field("Type", &BrickConfig::Type),
        Field("IsStandardBrick", &BrickConfig::IsStandardBrick),
        Property("EnviromentBrickType", &BrickConfig::EnviromentFlags, &BrickConfig::SetEnviromentFlags),
        Field("EnviromentHoleType", &BrickConfig::EnviromentHoleType), Field("MaxHealth", &BrickConfig::MaxHealth),
        Field("AlwaysShowHealth", &BrickConfig::AlwaysShowHealth),
        Field("ChangeColorBasedOnHealth", &BrickConfig::ChangeColorBasedOnHealth),
        Field("RelativeHealthScaling", &BrickConfig::RelativeHealthScaling),
        Field("IsSpecial", &BrickConfig::IsSpecial), Field("DoesAreaDamage", &BrickConfig::DoesAreaDamage),
        Field("DamageType", &BrickConfig::DamageType), Field("AreaDamageAmount", &BrickConfig::AreaDamageAmount),
        Field("DamageRadius", &BrickConfig::DamageRadius),
        Field("CanRandomRotateModel", &BrickConfig::CanRandomRotateModel),
        Field("DamageTakenScale", &BrickConfig::DamageTakenScale),
        Field("ChangeBrickBrokenVFXColorToBrickColor", &BrickConfig::ChangeBrickBrokenVFXColorToBrickColor),
        Field("CanRoll", &BrickConfig::CanRoll), Field("CanTakeDamage", &BrickConfig::CanTakeDamage),
        Field("Walkable", &BrickConfig::Walkable),
        Field("CrushBricksInFrontWhenRolling", &BrickConfig::CrushBricksInFrontWhenRolling),
        Field("CanRollAnimation", &BrickConfig::CanRollAnimation),
        Field("RollAnimationDurationMul", &BrickConfig::RollAnimationDurationMul),
        Field("ChildBricks", &BrickConfig::ChildBricks), Field("ResourceConfig", &BrickConfig::ResourceConfig),
        Field("CanDropResource", &BrickConfig::CanDropResource),
        Field("ResourceAmountToDrop", &BrickConfig::ResourceAmountToDrop), Field("Icon", &BrickConfig::Icon),
        Field("BrickMaterialSFXType", &BrickConfig::BrickMaterialSFXType));
  }
};

}  // namespace Quenzo
