/*
 * Reads and writes the splitter ball settings; *this has the derived type here, so the extended
 * member table is used.
 */
#include "config/SplitterBallV2SkillElementConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/CustomProjectileConfigs.h"

namespace Quenzo {

void SplitterBallV2SkillElementConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SplitterBallV2SkillElementConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
