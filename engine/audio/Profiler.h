#pragma once

namespace engine {

// Named markers around work worth timing; no-ops in this build.
class Profiler {
 public:
  static void BeginSample(const char*) {}
  template <class S>
  static void BeginSample(const S&) {}
  static void EndSample() {}
};

}  // namespace engine
