#pragma once

namespace Quenzo {

// The game's own run of the character between battles (the level play registers one as
// `Service<RoadRun>`). The run holds the character under a movement override, which the
// trigger volumes wait out; an encounter's volume stops the run so the encounter can take
// the character, and the run goes on once the character is handed back.
class RoadRun {
 public:
  virtual ~RoadRun() = default;
  virtual bool IsRunningOnTheRoad() const = 0;
  virtual void StopForEncounter() = 0;
};

}  // namespace Quenzo
