/*
 * Reads and writes a ball's settings by passing the full derived object to generic helpers.
 */
#include "config/ProjectileConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void ProjectileConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ProjectileConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
