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

}  // namespace Quenzo
