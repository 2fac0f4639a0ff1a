#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Quenzo {

class BattleBoard;

// What the gameplay camera asks of the game in each physics step; the turn loop implements
// it and registers as `Service<GameplayCameraSubject>`. Without it the camera follows the
// player controller's character and runs.
class GameplayCameraSubject {
 public:
  virtual ~GameplayCameraSubject() = default;
  virtual bool IsLoading() const = 0;
  // The player's character: none while there is none.
  virtual std::optional<engine::Vector3> CharacterPosition() const = 0;
  virtual engine::Vector3 CharacterForward() const = 0;
  virtual bool CharacterAlive() const = 0;
  // Its body's pelvis, or none when it has no body.
  virtual std::optional<engine::Vector3> PelvisPosition() const = 0;
  // Waiting for the player's turn, aiming, waiting or shielding.
  virtual bool InBattleFraming() const = 0;
  virtual bool InOverworld() const = 0;
  // The overworld's focus: the active level spot (new-meta) or island; none when absent.
  virtual std::optional<engine::Vector3> OverworldFocus() const = 0;
  // The section of the character's active aiming trigger, or none.
  virtual BattleBoard* ActiveSection() const = 0;
};

// Applies graphics settings for the gameplay camera; the graphics controller implements it
// and registers as `Service<CameraGraphics>`.
class GraphicsConfig;
class CameraGraphics {
 public:
  virtual ~CameraGraphics() = default;
  virtual void ApplyGraphicsConfig(const GraphicsConfig* config, bool force) = 0;
  // The current map's graphics configuration.
  virtual void RestoreMapGraphicsConfig() = 0;
};

}  // namespace Quenzo
