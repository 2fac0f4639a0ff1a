/*
 * Ties a trigger volume to one encounter: entering begins it and leaving ends it, after the base
 * class's own handling, and Update stops the road run before stepping the volume.
 */
#include "progression/encounters/EncounterActionVolume.h"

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
  if (_encounter) RoadRun::StopInside(*this);
  StepVolume();
}

}  // namespace Quenzo
