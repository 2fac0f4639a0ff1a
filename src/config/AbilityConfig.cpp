/*
 * Passes reading and writing to the shared member-table helpers, driven by AbilityConfig::Members.
 */
#include "config/AbilityConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void AbilityConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void AbilityConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
