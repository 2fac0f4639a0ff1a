#include "foundation/Common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Quenzo {

namespace {

struct ReadableTier {
  int64_t upTo;      // exclusive
  int64_t subtract;  // half of the last shown digit, so rounding becomes truncation
  int64_t scale;
  int decimals;
  char suffix;
};

constexpr ReadableTier cTiers[] = {
    {10'000, 5, 1'000, 2, 'K'},
    {100'000, 50, 1'000, 1, 'K'},
    {1'000'000, 500, 1'000, 0, 'K'},
    {10'000'000, 5'000, 1'000'000, 2, 'M'},
    {100'000'000, 50'000, 1'000'000, 1, 'M'},
    {1'000'000'000, 500'000, 1'000'000, 0, 'M'},
    {std::numeric_limits<int64_t>::max(), 5'000'000, 1'000'000'000, 2, 'B'},
};

// Float to int as the game has always done it: toward zero, and the hardware's "integer
// indefinite" for NaN and out-of-range values rather than undefined behaviour.
int TruncateToInt(float value) {
  if (!(value > -2147483649.0f && value < 2147483648.0f)) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

std::string Common::FormatNumberIntoReadableString(int number) {
  if (number < 1000) return std::to_string(number);
  for (const ReadableTier& tier : cTiers) {
    if (number >= tier.upTo) continue;
    int64_t digits = 1;
    for (int i = 0; i < tier.decimals; ++i) digits *= 10;
    const int64_t unit = tier.scale / digits;
    // Rounded half away from zero to the shown digits, exactly as a decimal would be.
    const int64_t shown = (number - tier.subtract + unit / 2) / unit;
    std::string text = std::to_string(shown / digits);
    if (int64_t fraction = shown % digits; fraction > 0) {
      std::string decimals = std::to_string(fraction);
      decimals.insert(0, static_cast<std::size_t>(tier.decimals) - decimals.size(), '0');
      while (decimals.back() == '0') decimals.pop_back();
      text += '.' + decimals;
    }
    return text + tier.suffix;
  }
  return std::to_string(number);
}

std::string Common::FormatNumberIntoReadableString(float number) {
  return FormatNumberIntoReadableString(TruncateToInt(number));
}

std::string Common::FormatHealth(float health) {
  const float shown = std::clamp(std::ceil(health), 0.0f, 2e9f);
  return FormatNumberIntoReadableString(static_cast<int>(shown));
}

float Common::Oscillate(float frequency, float amplitude) {
  return std::sin(engine::Time::time() * frequency) * amplitude;
}

engine::Vector3 Common::CubeBezier3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                    float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return p0 + 3.0f * t * (p1 - p0) + 3.0f * t2 * (p0 - 2.0f * p1 + p2) + t3 * (p3 - p0 + 3.0f * p1 - 3.0f * p2);
}

void Common::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (object) object->SetLayerRecursively(layer);
}

bool Common::LayerMaskContains(int mask, int layer) {
  return ((static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u)) & 1u) != 0;
}

}  // namespace Quenzo
