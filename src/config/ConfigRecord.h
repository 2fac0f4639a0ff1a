#pragma once
#include <nlohmann/json_fwd.hpp>

#include "foundation/EnumNames.h"
#include "foundation/MemberTable.h"

// What a configuration record's header needs: its member table and enumeration names, and
// the JSON types by declaration only. The JSON glue is config/ConfigMembers.h, for .cpp files.
namespace Quenzo::ConfigJson {

// An int member written as a layer mask: a number, or a list of layer bit numbers.
inline constexpr MemberFlag kLayerMask = MemberFlag::Glue0;
// A string member holding a whole JSON record, authored as text or inline as an object.
inline constexpr MemberFlag kRecordText = MemberFlag::Glue1;
// Counts per asset, authored as {"<resource name>": count}.
inline constexpr MemberFlag kCountsByName = MemberFlag::Glue2;

}  // namespace Quenzo::ConfigJson
