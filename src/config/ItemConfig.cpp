/*
 * Loads and writes an item's fields together with the resource fields its table extends.
 */
#include "config/ItemConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void ItemConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ItemConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
