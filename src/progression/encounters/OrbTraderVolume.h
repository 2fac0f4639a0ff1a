#pragma once
#include <memory>

#include "level/objects/ActionVolume.h"

namespace Quenzo {

class ResourceConfig;

// The orb trader's stand: walking in opens its screen, walking out closes it. The hero waits
// at the stall while the screen is up (the game's own run would carry it straight through)
// and walks on once the screen is closed, by the player or, left untouched, by the screen. A
// hero without the coins for one orb is not stopped. Without an orb in the
// catalogue the stand stays closed, so no coins are ever spent for nothing.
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
  void OnDisable() override;
  bool HoldsCharacter() const { return _holdingCharacter; }

 private:
  void HoldCharacter();
  void ReleaseCharacter();
  bool _holdingCharacter = false;
};

}  // namespace Quenzo
