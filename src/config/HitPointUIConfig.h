#pragma once
#include <map>
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"

namespace Quenzo {

// Materials of the hit numbers, by damage kind. In JSON the map is keyed by kind name.
class HitPointUIConfig : public ConfigAsset {
 public:
  std::string defaultMaterial;
  std::map<DamageType, std::string> _hitPointsMaterials;

  // The kind's material; defaultMaterial after an error line when it has none.
  const std::string& GetHitPointMaterial(DamageType damageType) const;

  static std::shared_ptr<HitPointUIConfig> FromJson(const nlohmann::json& j);
  static constexpr auto Members() {
    return MemberTable(Field("defaultMaterial", &HitPointUIConfig::defaultMaterial),
                       Field("_hitPointsMaterials", &HitPointUIConfig::_hitPointsMaterials));
  }
};

}  // namespace Quenzo
