#pragma once
#include <memory>

#include "level/objects/ActionVolume.h"

namespace Quenzo {

class ResourceConfig;

// The orb trader's stand: walking in opens its screen, walking out closes it. While the game
// has no orb to hand over the stand stays closed, so no coins are ever spent for nothing.
class OrbTraderVolume : public ActionVolume {
 public:
  static constexpr const char* cOrbResourceID = "orb";
  // The stand's object template, placed like any spawnable prop.
  static constexpr const char* cTemplate = "Spawnable-orb-trader";

  // The orb of the resource catalogue, or null while there is none.
  static std::shared_ptr<ResourceConfig> OrbResource();
  void VolumeEnter() override;
  void VolumeExit() override;
  // Stops the game's own run when it carries the character into the stand.
  void Update() override;
};

}  // namespace Quenzo
