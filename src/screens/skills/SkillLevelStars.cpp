/*
 * Draws a level as lit stars over unlit backgrounds. Init sets how many pairs are active and which
 * stars are enabled; the two animation methods then change single stars on top of that, so they
 * have to come after it. The image's enabled flag means lit and the object's active flag means
 * that the skill has such a level.
 */
#include "screens/skills/SkillLevelStars.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
const Color cLit{1, 0.82f, 0.2f, 1};
const Color cUnlit{0.25f, 0.22f, 0.3f, 1};
}  // namespace

void SkillLevelStars::Build() {
  if (!_starImages.empty()) return;
  constexpr float cSize = 30, cGap = 8;
  const float width = cStarCount * cSize + (cStarCount - 1) * cGap;
  for (int i = 0; i < cStarCount; ++i) {
    // The row is 5 * 30 + 4 * 8 = 182 wide, so the centres run from -91 + 15 = -76 in steps of 38
    // up to 76.
    const float x = -width * 0.5f + cSize * 0.5f + static_cast<float>(i) * (cSize + cGap);
    auto* bg = UiKit::Panel(transform(), "StarBG", {0.5f, 0.5f}, {x, 0}, {cSize, cSize}, cUnlit);
    auto* star = UiKit::Panel(bg->transform(), "Star", {0.5f, 0.5f}, {0, 0}, {cSize - 8, cSize - 8}, cLit);
    bg->raycastTarget = star->raycastTarget = false;
    _starBGImages.emplace_back(bg);
    _starImages.emplace_back(star);
  }
}

void SkillLevelStars::Init(int currentItemLevel, int maxItemLevel) {
  Build();
  if (StarCount() < maxItemLevel) {
    Log::Error("Maximum item level exceeds total skill level star count");
  } else {
    for (int i = 0; i < StarCount(); ++i) {
      if (auto* star = _starImages[i].Get()) {
        // Clears what an earlier level or prompt left lit or enlarged, as the same row is used for
        // one skill after another.
        star->SetEnabled(false);
        UiKit::SetScale(star->transform(), 1);
        star->gameObject().SetActive(i < maxItemLevel);
      }
      if (auto* bg = _starBGImages[i].Get()) bg->gameObject().SetActive(i < maxItemLevel);
    }
  }
  EnableCurrentSkillLevelStars(currentItemLevel);
}

void SkillLevelStars::EnableCurrentSkillLevelStars(int level) {
  // Levels above the star count light the whole row, and zero or less lights none.
  for (int i = 0; i < std::min(level, StarCount()); ++i)
    if (auto* star = _starImages[i].Get()) {
      star->SetEnabled(true);
      star->color.a = 1;
    }
}

void SkillLevelStars::AnimateNextLevelStarPrompt(int level) {
  if (_starImages.empty()) return;
  // The level is also the zero-based index of the star after it: level 2 gives index 2, the third
  // star, and AnimatedStar() then reports 3.
  const int index = std::clamp(level, 0, StarCount() - 1);
  if (auto* star = _starImages[index].Get()) {
    star->SetEnabled(true);
    // Half transparent, to tell it from the levels already reached; Init followed by a prompt
    // therefore counts one more in LitStars.
    star->color.a = 0.5f;
    UiKit::ScaleTo(star->transform(), 1.2f, 0.4f);
  }
  _animatedStar = index + 1;
}

void SkillLevelStars::AnimateSkillLevelStarUpgrade(int level) {
  if (_starImages.empty()) return;
  // Here the level counts from 1, so level 3 animates index 2; zero is raised to the first star.
  const int n = std::clamp(level, 1, StarCount());
  for (int i = 0; i < n; ++i)
    if (auto* star = _starImages[i].Get()) UiKit::SetScale(star->transform(), 1);
  if (auto* star = _starImages[n - 1].Get()) {
    star->SetEnabled(true);
    star->color.a = 1;
    UiKit::SetScale(star->transform(), 1.5f);
    UiKit::ScaleTo(star->transform(), 1, 0.3f);
  }
  _animatedStar = n;
}

int SkillLevelStars::ShownStars() const {
  return static_cast<int>(std::count_if(_starBGImages.begin(), _starBGImages.end(),
                                        [](const auto& bg) { return bg && bg->gameObject().activeSelf(); }));
}

int SkillLevelStars::LitStars() const {
  return static_cast<int>(std::count_if(_starImages.begin(), _starImages.end(), [](const auto& star) {
    return star && star->enabled() && star->gameObject().activeSelf();
  }));
}

}  // namespace Quenzo
