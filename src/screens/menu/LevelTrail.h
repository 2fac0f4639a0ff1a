#pragma once
// One trail segment between two level icons: a strip that fills as the hero walks on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class LevelTrail : public engine::Component {
 public:
  static constexpr float cTrailSeconds = 0.6f;
  // Where the frozen "TrailAnimation" frame stands, as a share of the strip.
  static constexpr float cFrozenShare = 0.167f / cTrailSeconds;

  void Awake() override;
  // Frozen on the trail clip's first steps.
  void SetLevelTrail();
  // Back to an empty strip.
  void ResetLevelTrail();
  // The strip fills from the beaten level to the next.
  void AnimateLevelTrail();

  // The clip last played ("" before any).
  const std::string& Clip() const { return _clip; }
  float Filled() const { return _strip ? _strip->fillAmount : 0; }

 private:
  void Play(const char* clip, float from, float to, float seconds);
  engine::Ref<engine::Image> _strip;
  std::string _clip;
};

}  // namespace Quenzo
