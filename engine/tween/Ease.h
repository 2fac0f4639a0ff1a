#pragma once

namespace engine {

// Easing curves by their usual names. `Default` is the tween library's own default
// (out-quad).
enum class Ease {
  Default,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

namespace EaseParams {
inline constexpr float cBackOvershoot = 1.70158f;
inline constexpr float cElasticAmplitude = 1.0f;
inline constexpr float cElasticPeriod = 0.3f;
}  // namespace EaseParams

// The eased fraction for t in [0, 1]. Back reads `overshootOrAmplitude` as its overshoot;
// Elastic reads it as its amplitude (below 1 counts as 1) and `period` as its period. A
// negative parameter or a period of 0 takes the curve's default. Every curve maps 0 to 0
// and 1 to 1.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = 0.0f);

}  // namespace engine
