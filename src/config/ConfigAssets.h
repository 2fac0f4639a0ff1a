#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ConfigJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Quenzo {

namespace detail {
template <class T>
struct AssetFamilyOf {
  using type = T;
};
template <class T>
requires requires { typename T::AssetFamily; }
struct AssetFamilyOf<T> {
  using type = typename T::AssetFamily;
};
void LogWrongKind(const std::string& name, const std::type_info& actual, const std::type_info& wanted);

// What is being read right now: the assets being loaded (innermost last) and, in the
// innermost, the field path. A reference that cannot be followed names both.
class AssetScope {
 public:
  explicit AssetScope(const std::string& name);
  ~AssetScope();
  AssetScope(const AssetScope&) = delete;
  AssetScope& operator=(const AssetScope&) = delete;
};
class FieldScope {
 public:
  explicit FieldScope(std::string_view field);
  ~FieldScope();
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;
};
// "'cards/AllCardsConfig' field 'AllBallCards'", or empty outside any asset.
std::string ReadingWhere();
// A file that failed to load as this family is not read (nor reported) again until it
// changes: one broken file that many assets reference is one error line, not one per reference.
bool KnownBroken(const std::type_info& family, const std::filesystem::path& file);
void RememberBroken(const std::type_info& family, const std::filesystem::path& file);
}  // namespace detail

// Loads a configuration asset by resource name through the engine's resources. Records of
// one family (every ResourceConfig kind, every SkillElement kind) load through the family's
// base, so one resource name is always one object whatever kind it is asked for as.
// Null when the asset is missing or malformed (the loader has logged it) or of another kind.
template <class T>
std::shared_ptr<T> LoadConfigAsset(const std::string& name) {
  using Base = typename detail::AssetFamilyOf<T>::type;
  const auto file = engine::Resources::Resolve(name);
  if (!file) {
    // A reference names where it stands; the loader's own line would not.
    if (const std::string where = detail::ReadingWhere(); !where.empty()) {
      engine::Log::Error("[ConfigAssets] " + where + ": No asset named '" + name + "'");
      return nullptr;
    }
  } else if (detail::KnownBroken(typeid(Base), *file)) {
    return nullptr;
  }
  std::shared_ptr<Base> base;
  {
    detail::AssetScope scope(name);
    base = engine::Resources::Load<Base>(name);
  }
  if (!base) {
    if (file) detail::RememberBroken(typeid(Base), *file);
    return nullptr;
  }
  if constexpr (requires { base->SetName(name); }) {
    if (base->name().empty()) base->SetName(name);
  }
  if constexpr (std::is_same_v<Base, T>) {
    return base;
  } else {
    auto typed = std::dynamic_pointer_cast<T>(base);
    if (!typed) detail::LogWrongKind(name, typeid(*base), typeid(T));
    return typed;
  }
}

namespace ConfigJson {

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

}  // namespace ConfigJson

}  // namespace Quenzo
