#pragma once
#include <vector>

namespace engine {

enum class HapticType { Light, Medium, Heavy, Selection };

struct HapticRecord {
  HapticType type;
  int frame;
};

// The device's vibration. Headless (and on machines without it) each request is only
// written down.
class Haptics {
 public:
  static void Play(HapticType type);
  static void LightImpact() { Play(HapticType::Light); }
  static void MediumImpact() { Play(HapticType::Medium); }
  static void HeavyImpact() { Play(HapticType::Heavy); }
  static void Selection() { Play(HapticType::Selection); }
  static const std::vector<HapticRecord>& history();
  static void ClearHistory();
};

}  // namespace engine
