#pragma once
#include "engine/audio/Profiler.h"

namespace Quenzo {

// Brackets a piece of work in the engine's profiler for the life of the scope.
struct ProfileScope {
  explicit ProfileScope(const char* name) { engine::Profiler::BeginSample(name); }
  ~ProfileScope() { engine::Profiler::EndSample(); }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;
};

}  // namespace Quenzo
