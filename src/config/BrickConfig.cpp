#include "config/BrickConfig.h"

#include "config/ConfigAssets.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

namespace {
// The environment flags: a list of names (["Solid", "Angled"]) or the number.
int ReadFlags(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (!value.is_array()) throw ConfigJson::FieldError("field 'EnviromentBrickType': expected a list of flag names");
  int flags = 0;
  for (const auto& name : value)
    flags |= static_cast<int>(EnumFromJson<EnviromentBrickType>(name, "EnviromentBrickType"));
  return flags;
}
}  // namespace

void BrickConfig::Read(const nlohmann::json& j) {
  using namespace ConfigJson;
  Get(j, "ID", ID);
  Get(j, "Type", Type);
  Get(j, "IsStandardBrick", IsStandardBrick);
  if (Has(j, "EnviromentBrickType")) EnviromentBrickType = ReadFlags(j.at("EnviromentBrickType"));
  Get(j, "EnviromentHoleType", EnviromentHoleType);
  Get(j, "MaxHealth", MaxHealth);
  Get(j, "AlwaysShowHealth", AlwaysShowHealth);
  Get(j, "ChangeColorBasedOnHealth", ChangeColorBasedOnHealth);
  Get(j, "RelativeHealthScaling", RelativeHealthScaling);
  Get(j, "IsSpecial", IsSpecial);
  Get(j, "DoesAreaDamage", DoesAreaDamage);
  Get(j, "DamageType", DamageType);
  Get(j, "AreaDamageAmount", AreaDamageAmount);
  Get(j, "DamageRadius", DamageRadius);
  Get(j, "CanRandomRotateModel", CanRandomRotateModel);
  Get(j, "DamageTakenScale", DamageTakenScale);
  Get(j, "ChangeBrickBrokenVFXColorToBrickColor", ChangeBrickBrokenVFXColorToBrickColor);
  Get(j, "CanRoll", CanRoll);
  Get(j, "CanTakeDamage", CanTakeDamage);
  Get(j, "Walkable", Walkable);
  Get(j, "CrushBricksInFrontWhenRolling", CrushBricksInFrontWhenRolling);
  Get(j, "CanRollAnimation", CanRollAnimation);
  Get(j, "RollAnimationDurationMul", RollAnimationDurationMul);
  GetRefs(j, "ChildBricks", ChildBricks);
  GetRef(j, "ResourceConfig", ResourceConfig);
  Get(j, "CanDropResource", CanDropResource);
  Get(j, "ResourceAmountToDrop", ResourceAmountToDrop);
  Get(j, "Icon", Icon);
  Get(j, "BrickMaterialSFXType", BrickMaterialSFXType);
}

std::shared_ptr<BrickConfig> BrickConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<BrickConfig>();
  config->Read(j);
  return config;
}

}  // namespace Quenzo
