#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo::SectionObjects {

// The placed-object lists of a section record, by list name ("BreakableData",
// "PlaceholderData", ...). Generation reads and writes them in place.
nlohmann::ordered_json& List(LevelSectionData& section, const char* name);
const nlohmann::ordered_json* FindList(const LevelSectionData& section, const char* name);

engine::Vector3 ReadVector(const nlohmann::ordered_json& object, const char* key);
nlohmann::ordered_json WriteVector(engine::Vector3 v);

}  // namespace Quenzo::SectionObjects
