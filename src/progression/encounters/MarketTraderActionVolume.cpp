/*
 * Ties a trigger volume to a trader's encounter: entering begins it and leaving ends it, after the
 * base class's handling, and Update stops the road run before stepping the volume.
 */
#include "progression/encounters/MarketTraderActionVolume.h"

#include "progression/encounters/Encounter.h"
#include "progression/encounters/RoadRun.h"

namespace Quenzo {

void MarketTraderActionVolume::VolumeEnter() {
  ActionVolume::VolumeEnter();
  if (Encounter* trader = _marketTrader.Get()) trader->BeginEncounter();
}

void MarketTraderActionVolume::VolumeExit() {
  ActionVolume::VolumeExit();
  if (Encounter* trader = _marketTrader.Get()) trader->EndEncounter();
}

void MarketTraderActionVolume::Update() {
  if (_marketTrader) RoadRun::StopInside(*this);
  StepVolume();
}

}  // namespace Quenzo
