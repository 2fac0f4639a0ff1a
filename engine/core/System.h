#pragma once

namespace engine {

// A per-world engine service (physics, input, tweens, audio, ...). Created on first use
// by World::Get<T>(), stepped by the main loop at the phases it overrides.
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}
  // One physics step of `dt` scaled seconds, after the components' FixedUpdate.
  virtual void FixedStep(float /*dt*/) {}
  // After Update and the routines of the frame.
  virtual void Update() {}
  // After LateUpdate: rendering and end-of-frame work.
  virtual void EndFrame() {}
};

}  // namespace engine
