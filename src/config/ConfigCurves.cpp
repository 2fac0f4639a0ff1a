/*
 * Evaluates authored curves and colour ramps at a given time, and reads them from JSON. Curve keys
 * are sorted once when read, and the binary search in the curve's evaluation relies on that order.
 * Gradient keys are not sorted on reading, so the ramp sorts its own copy at each evaluation.
 */
#include "config/ConfigCurves.h"

#include <algorithm>

#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave a time strictly between the first and the last key, so the key after it
  // and the one before it both exist.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float t = (time - a.time) / span;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time, so span scales them to the segment. From key (0, 0) with
  // outTangent 1 to key (2, 4) with inTangent 0, time 1 gives 0.125 * 2 * 1 + 0.5 * 4 = 2.25.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& value) {
  if (!value.is_array()) throw ConfigJson::FieldError("expected a list of curve keys");
  AnimationCurve curve;
  ConfigJson::detail::ReadValue(value, curve.keys, MemberFlag::None);
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return curve;
}

nlohmann::ordered_json AnimationCurve::ToJson() const { return ConfigJson::detail::WriteValue(keys, MemberFlag::None); }

namespace {
// The keys' value at `time`: held before the first key and after the last, linear between.
template <class Key, class Value, class Blend>
Value Ramp(std::vector<Key> keys, float time, Value outside, Value Key::*value, Blend blend) {
  if (keys.empty()) return outside;
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (time <= keys.front().time) return keys.front().*value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    float span = keys[i].time - keys[i - 1].time;
    float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
    return blend(keys[i - 1].*value, keys[i].*value, t);
  }
  return keys.back().*value;
}
}  // namespace

engine::Color Gradient::Evaluate(float time) const {
  engine::Color out = Ramp(colorKeys, time, engine::Color::white, &ColorKey::color, engine::Color::Lerp);
  // The alpha keys alone decide the opacity: any alpha blended from the colour keys is overwritten
  // here.
  out.a = Ramp(alphaKeys, time, 1.0f, &AlphaKey::alpha, engine::Mathf::Lerp);
  return out;
}

Gradient Gradient::FromJson(const nlohmann::json& value) {
  Gradient g;
  ConfigJson::ReadMembers(value, g);
  return g;
}

}  // namespace Quenzo
