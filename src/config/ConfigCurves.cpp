#include "config/ConfigCurves.h"

#include <algorithm>

namespace Quenzo {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float t = (time - a.time) / span;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const ConfigJson::Json& value) {
  if (!value.is_array()) throw ConfigJson::FieldError("expected a list of curve keys");
  AnimationCurve curve;
  for (const auto& k : value) {
    Key key;
    ConfigJson::Get(k, "time", key.time);
    ConfigJson::Get(k, "value", key.value);
    ConfigJson::Get(k, "inTangent", key.inTangent);
    ConfigJson::Get(k, "outTangent", key.outTangent);
    curve.keys.push_back(key);
  }
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return curve;
}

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
  out.a = Ramp(alphaKeys, time, 1.0f, &AlphaKey::alpha, engine::Mathf::Lerp);
  return out;
}

Gradient Gradient::FromJson(const ConfigJson::Json& value) {
  if (!value.is_object()) throw ConfigJson::FieldError("expected a gradient");
  Gradient g;
  if (auto it = value.find("colorKeys"); it != value.end()) {
    for (const auto& k : *it) {
      ColorKey key;
      ConfigJson::GetColor(k, "color", key.color);
      ConfigJson::Get(k, "time", key.time);
      g.colorKeys.push_back(key);
    }
  }
  if (auto it = value.find("alphaKeys"); it != value.end()) {
    for (const auto& k : *it) {
      AlphaKey key;
      ConfigJson::Get(k, "alpha", key.alpha);
      ConfigJson::Get(k, "time", key.time);
      g.alphaKeys.push_back(key);
    }
  }
  return g;
}

namespace ConfigJson {

void GetCurve(const Json& j, std::string_view key, AnimationCurve& out) {
  if (!Has(j, key)) return;
  try {
    out = AnimationCurve::FromJson(j.at(std::string(key)));
  } catch (const std::exception& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  }
}

void GetGradient(const Json& j, std::string_view key, Gradient& out) {
  if (!Has(j, key)) return;
  try {
    out = Gradient::FromJson(j.at(std::string(key)));
  } catch (const std::exception& e) {
    throw FieldError("field '" + std::string(key) + "': " + e.what());
  }
}

}  // namespace ConfigJson

}  // namespace Quenzo
