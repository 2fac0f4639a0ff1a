#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo {

// The scenes of the boot chain (preloading, loading, restart) and empty stand-ins for the
// chain's scenes no subsystem has built yet. Registered after the others, so a subsystem's
// own builder of a scene wins.
void RegisterBootScenes();

// The main scene's services of quest progression: the level controller, the progression
// service and the currency service, on one object.
void AddProgressionServices(engine::GameObject& servicesObject);

}  // namespace Quenzo
