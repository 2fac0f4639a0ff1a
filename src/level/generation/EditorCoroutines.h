#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace Quenzo {

// The design-time routine runner. In the game it does nothing; in the tools (the
// application not playing) it runs a routine to its end, a frame at a time.
class EditorCoroutines {
 public:
  // `onUpdate` hears false after every frame the routine goes on and true once it ended.
  static void Execute(engine::Routine routine, const std::function<void(bool)>& onUpdate = nullptr);
  static void StopAll();
  // Frames one routine may take before the runner gives it up (with an error line).
  static constexpr int cMaxFrames = 1000000;
};

}  // namespace Quenzo
