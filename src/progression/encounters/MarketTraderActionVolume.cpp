#include "progression/encounters/MarketTraderActionVolume.h"

#include "foundation/Service.h"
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
  if (auto* run = Service<RoadRun>::Get();
      run && run->IsRunningOnTheRoad() && !_volumeActive && _marketTrader && IsPlayerInsideVolume())
    run->StopForEncounter();
  StepVolume();
}

}  // namespace Quenzo
