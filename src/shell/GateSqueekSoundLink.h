#pragma once
// Lets the level's gates squeak through the shell's sounds: the level objects name only
// `GateSqueekSound`, which this component answers while it lives.
#include "engine/core/Component.h"
#include "level/objects/LevelSectionGate.h"

namespace Quenzo {

class GateSqueekSoundLink : public engine::Component, public GateSqueekSound {
 public:
  ~GateSqueekSoundLink() override;
  void Awake() override;
  void OnDestroy() override;

  // Silent while no sound controller is up.
  void PlayGateSqueek(float volume, float pitch) override;
};

}  // namespace Quenzo
