#pragma once
#include <vector>

#include "config/ConfigJson.h"
#include "engine/core/Math.h"

namespace Quenzo {

// A curve authored as keys with tangents, evaluated with cubic Hermite segments between
// keys and held flat before the first key and after the last.
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };
  std::vector<Key> keys;

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // A list of keys: [{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...]; keys are
  // sorted by time.
  static AnimationCurve FromJson(const ConfigJson::Json& value);
};

// A colour ramp over [0, 1]: colour keys and alpha keys, each blended linearly.
struct Gradient {
  struct ColorKey {
    engine::Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  // White where no key says otherwise.
  engine::Color Evaluate(float time) const;

  // {"colorKeys":[{"color":{...},"time":0}], "alphaKeys":[{"alpha":1,"time":0}]}
  static Gradient FromJson(const ConfigJson::Json& value);
};

namespace ConfigJson {
void GetCurve(const Json& j, std::string_view key, AnimationCurve& out);
void GetGradient(const Json& j, std::string_view key, Gradient& out);
}  // namespace ConfigJson

}  // namespace Quenzo
