/*
 * Reads and writes an equipment record, inherited ItemConfig fields included, in one call over its
 * extended member table.
 */
#include "config/EquipmentConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/ProjectileConfig.h"

namespace Quenzo {

void EquipmentConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void EquipmentConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
