#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "foundation/EnumNames.h"

// The JSON form of configuration assets. A key is the name a member is declared under in its
// record's member table: mostly the field's own name, underscore and all ("_allCardsConfig"),
// sometimes another ("MaxPotentialDamage" for _maxPotentialDamage), so look a key up in the
// table, not in the field list. One asset is one file; a field that refers to
// another asset holds its resource name; plain records, lists, lists of lists and maps are
// written inline (maps as objects keyed by the map's key, pairs as two-element arrays);
// enumerations are written by name.
namespace Quenzo::ConfigJson {

using Json = nlohmann::json;

// Thrown for a field of the wrong shape; the resource loader reports it with the file.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool Has(const Json& j, std::string_view key);

// Reading a field by hand (Get, GetRef, ...) takes the tree itself: config/ConfigJsonTree.h.

void GetColor(const Json& j, std::string_view key, engine::Color& out);
void GetVector3(const Json& j, std::string_view key, engine::Vector3& out);
void GetTemplate(const Json& j, std::string_view key, engine::TemplateRef& out);
void GetTemplates(const Json& j, std::string_view key, std::vector<engine::TemplateRef>& out);
// A layer mask: a number, or a list of layer bit numbers.
void GetMask(const Json& j, std::string_view key, int& out);

// A float written as its shortest text ("0.05", not "0.05000000074505806").
double FloatToJson(float v);
std::vector<double> FloatsToJson(const std::vector<float>& v);
Json ColorToJson(const engine::Color& c);
Json Vector3ToJson(const engine::Vector3& v);

}  // namespace Quenzo::ConfigJson

namespace Quenzo {

namespace ConfigJson::detail {
// The name an enumeration value is written as, or null when the value is not a text.
const std::string* EnumText(const Json& j);
// A whole number in int's range, taken for an enumeration; none otherwise.
std::optional<int> EnumNumber(const Json& j);
}  // namespace ConfigJson::detail

// Enumerations are written by name (foundation/EnumNames.h); a number is taken when it is a
// whole number in range. Unknown names are a fault of the asset, reported with the name.
template <NamedEnum E>
E EnumFromJson(const nlohmann::json& j, std::string_view typeName) {
  if (const std::string* name = ConfigJson::detail::EnumText(j)) {
    if (auto v = ParseEnum<E>(*name)) return *v;
    throw ConfigJson::FieldError("unknown " + std::string(typeName) + " '" + *name + "'");
  }
  if (auto n = ConfigJson::detail::EnumNumber(j)) return static_cast<E>(*n);
  throw ConfigJson::FieldError(std::string(typeName) + " must be a name");
}

// nlohmann's conversions of named enumerations, by name; defined in config/ConfigJsonTree.h
// (a tree that converts one without it does not link, rather than write a number).
template <NamedEnum E>
void to_json(nlohmann::json& j, E value);
template <NamedEnum E>
void to_json(nlohmann::ordered_json& j, E value);
template <NamedEnum E>
void from_json(const nlohmann::json& j, E& value);

}  // namespace Quenzo
