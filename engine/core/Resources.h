#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Log.h"

namespace engine {

// Configuration assets: JSON files under the content folder, loaded by resource name
// ("ConfigFinder", "Quests/Quest1") into C++ types, once, and cached.
// A type loads through a static `T::FromJson(const nlohmann::json&)` returning T or
// std::shared_ptr<T>, or else through nlohmann's from_json.
// One file is one object per type, whichever name reached it ("Deep" and "nested/Deep").
// Assets that load each other while loading are a cycle: every asset of the cycle fails
// with an error line naming it, and none is cached half-read.
class Resources {
 public:
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();
  // Path of the asset's file, or none when no file has that resource name.
  static std::optional<std::filesystem::path> Resolve(const std::string& name);
  // The parsed JSON of an asset; none with an error line naming the file and the fault.
  static std::optional<nlohmann::json> LoadJson(const std::string& name);
  static void ClearCache();
  // None when `dir` is a content folder holding `rootAsset` as a JSON object, else why not.
  static std::optional<std::string> CheckContentRoot(const std::filesystem::path& dir, const std::string& rootAsset);

  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(LoadAs(name, std::type_index(typeid(T)), &Read<T>));
  }

 private:
  // Builds one asset from its parsed JSON; throws what the type's reader throws.
  using Reader = std::shared_ptr<void> (*)(const nlohmann::json&);
  template <class T>
  static std::shared_ptr<void> Read(const nlohmann::json& json) {
    if constexpr (requires { T::FromJson(json); }) {
      using R = decltype(T::FromJson(json));
      if constexpr (std::is_same_v<R, std::shared_ptr<T>>)
        return T::FromJson(json);
      else
        return std::make_shared<T>(T::FromJson(json));
    } else {
      auto out = std::make_shared<T>();
      from_json(json, *out);
      return out;
    }
  }
  // The cached asset of that type and file, else read once with `read` and cached; null
  // with an error line when there is no such asset, it cannot be read, or it is in a cycle.
  static std::shared_ptr<void> LoadAs(const std::string& name, std::type_index type, Reader read);

  using Key = std::pair<std::type_index, std::string>;
  // Marks an asset as being read, so a load that comes back to it is seen as a cycle.
  struct LoadGuard {
    LoadGuard(const Key& key, const std::string& name);
    ~LoadGuard();
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
    bool InCycle() const;
    bool entered = false;
  };
  // The resolved file behind a resource name, remembered per name.
  static std::optional<std::string> CacheKey(const std::string& name);
  static std::map<Key, std::shared_ptr<void>>& Cache();
  static std::string PathText(const std::string& name);
};

}  // namespace engine
