/*
 * Turns a progress fraction into an eased one by picking a closed formula per curve. Evaluate
 * clamps the input and fills in default parameters first, so the formulas and the bounce and
 * elastic helpers see t within [0, 1]. In-out curves other than the sine one join two half-size
 * pieces at 0.5, and nothing is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float cHalfPi = Mathf::PI * 0.5f;
constexpr float cTwoPi = Mathf::PI * 2.0f;

// Four parabolas of the same steepness, each shifted so that neighbouring arcs meet at 1. The
// first ends at t = 1/2.75, where 7.5625 * t * t is 1; the second dips to 0.75 in its middle and
// is back at 1 at 2/2.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // asin takes at most 1, so an amplitude below 1 would give NaN. The shift s makes the wave meet
  // 1 at t = 1: with amplitude 1 and period 0.3, s is 0.075, a quarter period.
  float a = amplitude < 1.0f ? 1.0f : amplitude;
  float s = period / cTwoPi * std::asin(1.0f / a);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * cTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  // At t = 1 the decay factor is 2^-10, about 0.001 and not 0, so the end is returned outright
  // instead of landing slightly off.
  if (t >= 1.0f) return 1.0f;
  float a = amplitude < 1.0f ? 1.0f : amplitude;
  float s = period / cTwoPi * std::asin(1.0f / a);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * cTwoPi / period) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, float param, float period) {
  t = Mathf::Clamp01(t);
  const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
  // Zero is a real parameter: a Back overshoot of 0 gives the plain cubic, and only negative
  // values select the default.
  const float k = param >= 0.0f ? param : (elastic ? EaseParams::cElasticAmplitude : EaseParams::cBackOvershoot);
  const float elasticPeriod = period > 0.0f ? period : EaseParams::cElasticPeriod;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * cHalfPi);
    case Ease::OutSine:
      return std::sin(t * cHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::Default:
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
      // Without the guard the curve would start at 2^-10, about 0.001.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InBack:
      // Goes below 0 early: with the default 1.70158, t = 0.5 gives about -0.088.
      return t * t * ((k + 1.0f) * t - k);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((k + 1.0f) * u + k) + 1.0f;
    }
    case Ease::InOutBack: {
      float s = k * 1.525f;
      if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
      }
      float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic:
      return InElastic(t, k, elasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, k, elasticPeriod);
    case Ease::InOutElastic:
      // The two halves squeezed into [0, 0.5] and [0.5, 1].
      if (t < 0.5f) return 0.5f * InElastic(2.0f * t, k, elasticPeriod);
      return 0.5f * OutElastic(2.0f * t - 1.0f, k, elasticPeriod) + 0.5f;
    case Ease::InBounce:
      // A bounce in is the bounce out mirrored in both time and value.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace engine
