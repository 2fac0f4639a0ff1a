/*
 * Stops a registered road run once the player stands inside a volume that has not yet become
 * active.
 */
#include "progression/encounters/RoadRun.h"

#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"

namespace Quenzo {

void RoadRun::StopInside(const ActionVolume& volume) {
  if (auto* run = Service<RoadRun>::Get();
      run && run->IsRunningOnTheRoad() && !volume.VolumeActive() && volume.IsPlayerInsideVolume())
    run->StopForEncounter();
}

}  // namespace Quenzo
