#pragma once
#include <vector>

#include "config/ConfigRecord.h"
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
    static constexpr auto Members() {
      return MemberTable(Field("time", &Key::time), Field("value", &Key::value), Field("inTangent", &Key::inTangent),
                         Field("outTangent", &Key::outTangent));
    }
  };
  std::vector<Key> keys;

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // A list of keys: [{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...]; keys are
  // sorted by time.
  static AnimationCurve FromJson(const nlohmann::json& value);
  nlohmann::ordered_json ToJson() const;
};

// A colour ramp over [0, 1]: colour keys and alpha keys, each blended linearly.
struct Gradient {
  struct ColorKey {
    engine::Color color;
    float time = 0;
    static constexpr auto Members() {
      return MemberTable(Field("color", &ColorKey::color), Field("time", &ColorKey::time));
    }
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
    static constexpr auto Members() {
      return MemberTable(Field("alpha", &AlphaKey::alpha), Field("time", &AlphaKey::time));
    }
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  // White where no key says otherwise.
  engine::Color Evaluate(float time) const;

  // {"colorKeys":[{"color":{...},"time":0}], "alphaKeys":[{"alpha":1,"time":0}]}
  static Gradient FromJson(const nlohmann::json& value);
  static constexpr auto Members() {
    return MemberTable(Field("colorKeys", &Gradient::colorKeys), Field("alphaKeys", &Gradient::alphaKeys));
  }
};

}  // namespace Quenzo
