/*
 * Draws one trail as a fill strip over a dim backing. Awake builds both images, and the three
 * public calls go through Play, which records the clip name and sets the fill.
 */
#include "screens/menu/LevelTrail.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void LevelTrail::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {30, 14};
  // The way still to walk shows dim under the part walked.
  auto* backing = gameObject().AddComponent<Image>();
  backing->color = Color{0.2f, 0.2f, 0.26f, 0.8f};
  backing->raycastTarget = false;
  _strip = UiKit::Fill(transform(), "Walked")->gameObject().AddComponent<Image>();
  _strip->type = ImageType::Filled;
  _strip->color = Color{1, 0.85f, 0.3f, 1};
  _strip->raycastTarget = false;
  _strip->fillAmount = 0;
}

void LevelTrail::Play(const char* clip, float from, float to, float seconds) {
  _clip = clip;
  Image* strip = _strip.Get();
  if (!strip) return;
  // A tween left from an earlier call would keep writing over the fill set below.
  Tween::KillTweensOf(strip);
  strip->fillAmount = from;
  if (seconds > 0) UiKit::Fill(*strip, to, seconds);
}

// The share is 0.167 / 0.6, about 0.28 of the strip; zero seconds holds it there.
void LevelTrail::SetLevelTrail() { Play("TrailAnimation", cFrozenShare, cFrozenShare, 0); }

void LevelTrail::ResetLevelTrail() { Play("ResetLevelTrailAnimation", 0, 0, 0); }

void LevelTrail::AnimateLevelTrail() { Play("LevelTrailAnimation", 0, 1, cTrailSeconds); }

}  // namespace Quenzo
