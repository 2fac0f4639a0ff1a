#pragma once
#include <stdexcept>
#include <string>

#include "foundation/TypeName.h"

namespace Quenzo::ServiceLocator {

// One slot per service type; the type itself is the key. The slot does not own the
// service: the component belongs to its scene, so an owner must unregister before it is
// destroyed, or its replacement cannot register.
template <class T>
class Service {
 public:
  Service() = delete;

  static bool Exists() { return _instance != nullptr; }
  // The registered instance or null; never creates one.
  static T* Get() { return _instance; }

  // Programming errors throw: a second registration (unless `ignoreExisting`) and a null one.
  static void Register(T* instance, bool ignoreExisting = false) {
    if (_instance != nullptr && !ignoreExisting)
      throw std::logic_error("Trying to register \"" + TypeName::Simple(typeid(T)) +
                             "\" as service - when this type is already registered!");
    if (instance == nullptr) throw std::logic_error("Trying to register null instance as service!");
    _instance = instance;
  }

  // Empties the slot when it holds this very instance, or when forced.
  static void Unregister(T* instance, bool force = false) {
    if (force || _instance == instance) _instance = nullptr;
  }

 private:
  inline static T* _instance = nullptr;
};

}  // namespace Quenzo::ServiceLocator

namespace Quenzo {
using ServiceLocator::Service;
}  // namespace Quenzo
