#pragma once
#include <stdexcept>
#include <string>

#include "foundation/TypeName.h"

namespace Quenzo::ServiceLocator {

// How game code reaches what it does not own. There is one way for each kind of thing:
//
// - A game service (a component that lives in a scene: the game controller, the player
//   controller, the card service, the battle board being fought, the shell's sounds,
//   graphics quality and material variants) is `Service<T>::Get()`, asked at the moment
//   of use. The service registers itself while it lives (usually in Awake) and leaves its
//   slot when destroyed. A service reached through an interface registers under that
//   interface too (`Service<GameFlow>`, `Service<PlayerCards>`, `Service<BattleBoard>`),
//   so a lower subsystem names only the interface it declares.
// - The configuration is `ConfigFinder`: `ConfigFinder::Instance()` for the root, and its
//   null-safe shortcuts (`ConfigFinder::Game()`, `Skills()`, ...) for the catalogues, asked
//   at the moment of use: the resource cache can be cleared, so no pointer into a
//   catalogue is kept across frames.
// - `engine::World::Current().Get<T>()` is for engine systems and caches the world owns;
//   game code does not register services there.
//
// What must be kept across frames is held as an `engine::Ref`, which knows when its
// target is gone; never as a raw pointer.
//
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
