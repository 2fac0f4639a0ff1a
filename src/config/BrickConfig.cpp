/*
 * Reads and writes brick settings through the member table, converting the environment bits to and
 * from a list of flags.
 */
#include "config/BrickConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

std::vector<Quenzo::EnviromentBrickType> BrickConfig::EnviromentFlags(const BrickConfig& brick) {
  std::vector<Quenzo::EnviromentBrickType> flags;
  // Follows the order of the name table: a value of 10 gives Hole, then Angled. Bits without a
  // name are left out.
  for (const auto& [flag, name] : EnumEntries(Quenzo::EnviromentBrickType{}))
    if (brick.HasEnviromentFlag(flag)) flags.push_back(flag);
  return flags;
}

// The member table hands a property setter its value by copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BrickConfig::SetEnviromentFlags(BrickConfig& brick, std::vector<Quenzo::EnviromentBrickType> flags) {
  // Starts from zero so that the list replaces the old flags; Hole and Angled give 2 | 8 = 10.
  brick.EnviromentBrickType = 0;
  for (auto flag : flags) brick.EnviromentBrickType |= static_cast<int>(flag);
}

void BrickConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void BrickConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

std::shared_ptr<BrickConfig> BrickConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<BrickConfig>();
  config->Read(j);
  return config;
}

}  // namespace Quenzo
