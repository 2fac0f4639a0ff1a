/*
 * Passes reading and writing of a thrown attack's settings to the generic member helpers;
 * from_json simply forwards to Read.
 */
#include "config/ProjectileAttackParamaters.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

void ProjectileAttackParamaters::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ProjectileAttackParamaters::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void from_json(const nlohmann::json& j, ProjectileAttackParamaters& p) { p.Read(j); }

}  // namespace Quenzo
