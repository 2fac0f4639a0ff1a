#pragma once

namespace Quenzo {

// What the level asks of a teleport gate standing in one of its sections. The gate
// component implements it; the level finds gates among each section's children.
class LevelGate {
 public:
  virtual ~LevelGate() = default;
  virtual bool IsLevelEntrance() const = 0;
  virtual bool IsLevelExit() const = 0;
  // Opens the doors after `delay` seconds (the gate decides what a second call does).
  virtual void OpenDoors(float delay) = 0;
};

}  // namespace Quenzo
