#pragma once

namespace engine {
class Component;
}  // namespace engine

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

  // ---- what the level flow asks of a gate the character walks through
  // The component the gate stands on: its transform places the character, a reference to
  // it tells when the gate is gone. None for a gate that cannot be walked through.
  virtual engine::Component* GateComponent() { return nullptr; }
  // Depth of the contact zone along the gate's forward; 0 without one.
  virtual float TriggerDepth() const { return 0; }
  // Off while the character is placed at the gate and walks out of it.
  virtual void SetGateTeleportTriggerColliderState(bool enabled) { (void)enabled; }
};

}  // namespace Quenzo
