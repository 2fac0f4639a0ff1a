/*
 * Supplies the JSON reading and writing of the skill level classes that place an object. Each
 * class overrides both methods with the same call, because Members is static and the templates
 * pick the table by the type of *this; an inherited override would handle the base class's fields
 * alone.
 */
#include "config/EquipableSkillElementConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/CustomProjectileConfigs.h"

namespace Quenzo {

using namespace ConfigJson;

void EquipableSkillElementConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void EquipableSkillElementConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void CharacterFireAttackSkillElementConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void CharacterFireAttackSkillElementConfig::Write(nlohmann::ordered_json& j) const {
  ConfigJson::WriteMembers(*this, j);
}

// The table of this class already contains those of its bases through Extend, so no base Read is
// called first.
void ArrowCharacterFireAttackSkillConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ArrowCharacterFireAttackSkillConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void SidekickEquipableSkillElementConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SidekickEquipableSkillElementConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void FriendEquipableSkillElementConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void FriendEquipableSkillElementConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
