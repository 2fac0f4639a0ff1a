#include "progression/encounters/EncounterActionVolume.h"

#include "foundation/Service.h"
#include "progression/encounters/Encounter.h"
#include "progression/encounters/RoadRun.h"

namespace Quenzo {

void EncounterActionVolume::VolumeEnter() {
  ActionVolume::VolumeEnter();
  if (Encounter* encounter = _encounter.Get()) encounter->BeginEncounter();
}

void EncounterActionVolume::VolumeExit() {
  ActionVolume::VolumeExit();
  if (Encounter* encounter = _encounter.Get()) encounter->EndEncounter();
}

void EncounterActionVolume::Update() {
  if (auto* run = Service<RoadRun>::Get();
      run && run->IsRunningOnTheRoad() && !_volumeActive && _encounter && IsPlayerInsideVolume())
    run->StopForEncounter();
  StepVolume();
}

}  // namespace Quenzo
