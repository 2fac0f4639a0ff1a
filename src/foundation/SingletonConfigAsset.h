#pragma once
#include <memory>

#include "engine/core/Resources.h"
#include "foundation/TypeName.h"

namespace Quenzo {

// Base of a configuration asset that exists once and is found by its type:
// `class ConfigFinder : public SingletonConfigAsset<ConfigFinder>`. The asset is loaded
// through the engine's resources under the type's dotted name ("ConfigFinder") and must be
// loadable there (a static FromJson or a from_json).
template <class T>
class SingletonConfigAsset {
 public:
  // The cached asset; loads it on first use and again once the engine has dropped it.
  // Null while no asset of that name can be loaded (every call then tries again).
  static T* Instance() {
    if (auto live = _instance.lock()) return live.get();
    auto loaded = engine::Resources::Load<T>(ResourceName());
    _instance = loaded;
    return loaded.get();
  }

  static std::string ResourceName() { return TypeName::Dotted(typeid(T)); }

 protected:
  SingletonConfigAsset() = default;

 private:
  // The engine's resource cache owns the asset; this only watches it.
  inline static std::weak_ptr<T> _instance;
};

}  // namespace Quenzo
