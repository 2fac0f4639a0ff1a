#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

inline float TweenLerp(float a, float b, float f) { return a + (b - a) * f; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float f) { return a + (b - a) * f; }
inline Color TweenLerp(Color a, Color b, float f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}
inline float TweenSpan(float a, float b) { return std::fabs(b - a); }
inline float TweenSpan(Vector3 a, Vector3 b) { return (b - a).Magnitude(); }
inline float TweenSpan(Color a, Color b) {
  return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) +
                   (b.a - a.a) * (b.a - a.a));
}
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }

// A value from a start (fixed, or read when the tween starts) to an end, written through a
// setter. Transform tweens on one property are value tweens with the transform as target.
template <class V>
struct ValueTween : TweenCore {
  std::function<V()> getter;
  std::function<void(V)> setter;
  V start{}, end{}, given{};
  bool fixedStart = false;

  void Startup() override {
    if (!fixedStart && getter) start = getter();
    end = relative ? TweenAdd(start, given) : given;
  }
  void SwapEnds() override { std::swap(start, end); }
  void Apply(float e, int cycle) override {
    if (setter) setter(TweenLerp(start, end, e + static_cast<float>(cycle)));
  }
  float Span() const override { return TweenSpan(start, end); }
};

// Creates the manager entry; defined in Tween.cpp.
Tween MakeTween(std::shared_ptr<TweenCore> core, float duration);

}  // namespace engine
