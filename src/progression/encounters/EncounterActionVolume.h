#pragma once
#include "level/objects/ActionVolume.h"

namespace Quenzo {

class Encounter;

// Starts its encounter when the character walks in and ends it when the character leaves.
class EncounterActionVolume : public ActionVolume {
 public:
  engine::Ref<Encounter> _encounter;
  void VolumeEnter() override;
  void VolumeExit() override;
  // Stops the game's own run when it carries the character into the volume.
  void Update() override;
};

}  // namespace Quenzo
