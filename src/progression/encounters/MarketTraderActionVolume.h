#pragma once
#include "level/objects/ActionVolume.h"

namespace Quenzo {

class Encounter;

// A trader's volume: starts the trader's encounter on the way in, ends it on the way out.
class MarketTraderActionVolume : public ActionVolume {
 public:
  engine::Ref<Encounter> _marketTrader;
  void VolumeEnter() override;
  void VolumeExit() override;
  // Stops the game's own run when it carries the character into the volume.
  void Update() override;
};

}  // namespace Quenzo
