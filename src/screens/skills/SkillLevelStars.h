#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace Quenzo {

// A skill's level as a row of stars: one background per level the skill has, the reached
// levels lit.
class SkillLevelStars : public engine::Component {
 public:
  static constexpr int cStarCount = 5;

  // Lays out the stars (once).
  void Build();
  // Shows `max` stars, the first `current` lit; more levels than stars logs and keeps them.
  void Init(int currentItemLevel, int maxItemLevel);
  void EnableCurrentSkillLevelStars(int level);
  // The star after `level` (clamped to the stars there are) pulses as the next one to gain.
  void AnimateNextLevelStarPrompt(int level);
  // The star of the level just reached lights up with a pulse.
  void AnimateSkillLevelStarUpgrade(int level);

  int StarCount() const { return static_cast<int>(_starImages.size()); }
  int ShownStars() const;
  int LitStars() const;
  // The star that last played an animation (from 1), 0 for none.
  int AnimatedStar() const { return _animatedStar; }

 private:
  std::vector<engine::Ref<engine::Image>> _starImages, _starBGImages;
  int _animatedStar = 0;
};

}  // namespace Quenzo
