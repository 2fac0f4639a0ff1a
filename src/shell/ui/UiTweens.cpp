/*
 * Builds tweens that read and write one value of a widget through a getter and a setter. Both hold
 * a Ref to the widget and test it on each use, so a tween that outlives its widget does nothing.
 * Every tween is targeted at the component it changes, and Kill finds it by that same address.
 */
#include "shell/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo::UiTweens {

namespace {
// Shared by the single-number tweens. Once the widget is gone, the getter gives 0 and the setter
// writes nothing.
template <class T, class Get, class Set>
engine::Tween Make(T& target, Get get, Set set, float to, float duration) {
  engine::Ref<T> ref(&target);
  return engine::Tween::To([ref, get] { return ref ? get(*ref.Get()) : 0.0f; },
                           [ref, set](float v) {
                             if (ref) set(*ref.Get(), v);
                           },
                           to, duration)
      .SetTarget(&target);
}

// Two-dimensional values are tweened as Vector3 with z at 0; the setters drop z again.
engine::Vector3 To3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
}  // namespace

engine::Tween Fade(engine::CanvasGroup& group, float to, float duration) {
  return Make(
      group, [](engine::CanvasGroup& g) { return g.alpha; }, [](engine::CanvasGroup& g, float a) { g.alpha = a; }, to,
      duration);
}

engine::Tween Fade(engine::Graphic& graphic, float to, float duration) {
  return Make(
      graphic, [](engine::Graphic& g) { return g.color.a; }, [](engine::Graphic& g, float a) { g.color.a = a; }, to,
      duration);
}

// Writes y alone, so x keeps whatever value other code gives it meanwhile.
engine::Tween AnchorPosY(engine::RectTransform& rect, float to, float duration) {
  return Make(
      rect, [](engine::RectTransform& r) { return r.anchoredPosition.y; },
      [](engine::RectTransform& r, float y) { r.anchoredPosition.y = y; }, to, duration);
}

engine::Tween AnchorPos(engine::RectTransform& rect, engine::Vector2 to, float duration) {
  engine::Ref<engine::RectTransform> ref(&rect);
  return engine::Tween::To([ref] { return ref ? To3(ref->anchoredPosition) : engine::Vector3(); },
                           [ref](engine::Vector3 v) {
                             if (ref) ref->anchoredPosition = {v.x, v.y};
                           },
                           To3(to), duration)
      .SetTarget(&rect);
}

engine::Tween SizeDelta(engine::RectTransform& rect, engine::Vector2 to, float duration) {
  engine::Ref<engine::RectTransform> ref(&rect);
  return engine::Tween::To([ref] { return ref ? To3(ref->sizeDelta) : engine::Vector3(); },
                           [ref](engine::Vector3 v) {
                             if (ref) ref->sizeDelta = {v.x, v.y};
                           },
                           To3(to), duration)
      .SetTarget(&rect);
}

// Matches by component address: killing a CanvasGroup's tweens leaves those on its RectTransform
// running.
int Kill(const engine::Object& target) { return engine::Tween::KillTweensOf(&target); }

}  // namespace Quenzo::UiTweens
