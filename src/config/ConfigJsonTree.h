#pragma once
// The JSON tree itself, for a .cpp that reads or writes fields by hand; a record read and
// written through its member table needs only config/ConfigMembers.h.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigAssets.h"
#include "config/ConfigJson.h"
#include "config/ConfigMembers.h"

namespace Quenzo::ConfigJson {

// Reads the field when it is present and not null; otherwise keeps the default.
template <class T>
void Get(const Json& j, std::string_view key, T& out) {
  if (!Has(j, key)) return;
  try {
    out = j.at(std::string(key)).get<T>();
  } catch (const nlohmann::json::exception& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  } catch (const FieldError& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  }
}

// An optional record: absent keeps the default, null means none.
template <class T>
void Get(const Json& j, std::string_view key, std::optional<T>& out) {
  if (!j.is_object()) return;
  auto it = j.find(std::string(key));
  if (it == j.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  T value{};
  if (out) value = *out;
  Json holder = {{std::string(key), *it}};
  Get(holder, key, value);
  out = std::move(value);
}

// A reference field: the resource name of another asset, or null for none.
template <class T>
void GetRef(const Json& j, std::string_view key, std::shared_ptr<T>& out) {
  if (!Has(j, key)) return;
  const Json& v = j.at(std::string(key));
  if (!v.is_string()) throw FieldError("field '" + std::string(key) + "': a reference is a resource name");
  Quenzo::detail::FieldScope scope(key);
  out = LoadConfigAsset<T>(v.get<std::string>());
}

// A list of references. Entries that cannot be loaded stay as empty places, so list
// positions keep their meaning; lookups pass over them.
template <class T>
void GetRefs(const Json& j, std::string_view key, std::vector<std::shared_ptr<T>>& out) {
  if (!Has(j, key)) return;
  const Json& v = j.at(std::string(key));
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': expected a list of resource names");
  out.clear();
  Quenzo::detail::FieldScope scope(key);
  for (const auto& e : v) {
    if (e.is_null()) {
      out.push_back(nullptr);
      continue;
    }
    if (!e.is_string()) throw FieldError("field '" + std::string(key) + "': a reference is a resource name");
    out.push_back(LoadConfigAsset<T>(e.get<std::string>()));
  }
}

// A list of lists of references.
template <class T>
void GetRefLists(const Json& j, std::string_view key, std::vector<std::vector<std::shared_ptr<T>>>& out) {
  if (!Has(j, key)) return;
  const Json& v = j.at(std::string(key));
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': expected a list of lists");
  out.clear();
  for (const auto& row : v) {
    Json holder = {{"row", row}};
    out.emplace_back();
    GetRefs(holder, "row", out.back());
  }
}

// The resource name of a referenced asset, for writing a reference back.
template <class T>
Json RefToJson(const std::shared_ptr<T>& ref) {
  if (!ref || ref->name().empty()) return nullptr;
  return ref->name();
}

namespace detail {
template <class T>
OrderedJson WriteValue(const T& value, MemberFlag flags) {
  OrderedJson out;
  WriteValue(value, flags, out);
  return out;
}
}  // namespace detail

template <class R>
OrderedJson WriteMembers(const R& record) {
  OrderedJson j = OrderedJson::object();
  WriteMembers(record, j);
  return j;
}

}  // namespace Quenzo::ConfigJson

namespace Quenzo {

template <NamedEnum E>
void to_json(nlohmann::json& j, E value) {
  j = EnumName(value);
}
template <NamedEnum E>
void to_json(nlohmann::ordered_json& j, E value) {
  j = EnumName(value);
}
template <NamedEnum E>
void from_json(const nlohmann::json& j, E& value) {
  value = EnumFromJson<E>(j, EnumTypeName(E{}));
}

}  // namespace Quenzo
