#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/System.h"

namespace engine {
class Material;
}

namespace Quenzo {

class LevelSection;

// Where the battle code reaches services of the game shell that are not in the game yet
// (the level controller's active section, sounds, graphics quality, derived materials).
// One per world; an unset entry means the service is absent and the call does nothing.
// The shell wires these when it arrives, and this file is the one place to rewire.
class CombatHooks : public engine::System {
 public:
  static CombatHooks& Current();

  // The active section of the level controller's active level, or none.
  std::function<LevelSection*()> ActiveLevelSection;
  // A named sound of the sound service ("ProjectileBounce", "BallAddedToBag", ...) with its
  // one integer argument (0 when it takes none).
  std::function<void(const std::string& sound, int argument)> PlaySound;
  // The graphics quality level, 0 the lowest.
  std::function<int()> GraphicsQualityLevel;
  // The death-dissolve and see-through variants of a material, or none.
  using MaterialVariant = std::function<std::shared_ptr<engine::Material>(const std::shared_ptr<engine::Material>&)>;
  MaterialVariant DeathDissolveMaterial;
  MaterialVariant AlphaMaterial;

  // Shortcuts that treat an absent service as absent.
  static LevelSection* GetActiveLevelSection();
  static void Play(const std::string& sound, int argument = 0);
  static int QualityLevel();
  static std::shared_ptr<engine::Material> DeathDissolveVariant(const std::shared_ptr<engine::Material>& material);
  static std::shared_ptr<engine::Material> AlphaVariant(const std::shared_ptr<engine::Material>& material);
};

}  // namespace Quenzo
