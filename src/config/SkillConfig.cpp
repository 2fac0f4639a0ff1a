/*
 * Ties a skill to its elements and, on request, to the skill catalogue; reading and writing go
 * through the member table in the header.
 */
#include "config/SkillConfig.h"

#include "config/AllSkillsConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/SkillElement.h"

namespace Quenzo {

void SkillConfig::Init() {
  for (const auto& element : _skillElements)
    if (element) element->Init(this);
  if (_baseSkillElementNewMetaMode) _baseSkillElementNewMetaMode->Init(this);
}

void SkillConfig::AddToAllSkillsConfig() {
  auto* skills = ConfigFinder::Skills();
  // The catalogue shares ownership of its skills; this skill's handle is its loaded asset.
  auto self = name().empty() ? nullptr : LoadConfigAsset<SkillConfig>(name());
  // Identity test by pointer: an unnamed skill, or one whose name loads another object, is
  // silently not added.
  if (skills && self.get() == this) skills->AddSkillConfig(self);
}

void SkillConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SkillConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
