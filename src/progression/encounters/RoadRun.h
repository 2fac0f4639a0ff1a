#pragma once

namespace Quenzo {

class ActionVolume;

// The game's own run of the character between battles (the level play registers one as
// `Service<RoadRun>`). The run holds the character under a movement override, which the
// trigger volumes wait out; an encounter's volume stops the run so the encounter can take
// the character, and the run goes on once the character is handed back.
class RoadRun {
 public:
  virtual ~RoadRun() = default;
  virtual bool IsRunningOnTheRoad() const = 0;
  virtual void StopForEncounter() = 0;

  // Stops the run once it has carried the character into `volume`, so the volume's own step
  // sees the character walk in; call it before that step.
  static void StopInside(const ActionVolume& volume);
};

}  // namespace Quenzo
