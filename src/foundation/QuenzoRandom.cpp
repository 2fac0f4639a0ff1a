#include "foundation/QuenzoRandom.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/HashUtils.h"

// Every float step below is written as its own statement so that no compiler fuses a
// multiply and an add: a fused result differs in the last bit, and the stream must not.

namespace Quenzo {

namespace {

constexpr int32_t cMBig = std::numeric_limits<int32_t>::max();
constexpr int32_t cMSeed = 161803398;
constexpr double cInvMBig = 1.0 / 2147483647.0;

// The table arithmetic wraps at 32 bits, as the generator always has.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

QuenzoRandom::SubtractiveGenerator::SubtractiveGenerator(int seed) {
  const int32_t s = seed == std::numeric_limits<int32_t>::min() ? cMBig : std::abs(seed);
  int32_t mj = cMSeed - s;
  _table[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int k = (21 * i) % 55;
    _table[k] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, cMBig);
    mj = _table[k];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      _table[i] = WrapSub(_table[i], _table[1 + (i + 30) % 55]);
      if (_table[i] < 0) _table[i] = WrapAdd(_table[i], cMBig);
    }
  }
  // 21, not the textbook 31: saved levels were made with this variant.
  _i1 = 0;
  _i2 = 21;
}

int32_t QuenzoRandom::SubtractiveGenerator::NextInt() {
  if (++_i1 >= 56) _i1 = 1;
  if (++_i2 >= 56) _i2 = 1;
  int32_t r = WrapSub(_table[_i1], _table[_i2]);
  if (r == cMBig) --r;
  if (r < 0) r = WrapAdd(r, cMBig);
  _table[_i1] = r;
  return r;
}

double QuenzoRandom::SubtractiveGenerator::NextDouble() { return NextInt() * cInvMBig; }

double QuenzoRandom::SubtractiveGenerator::NextDoubleForLargeRange() {
  int32_t result = NextInt();
  if (NextInt() % 2 == 0) result = -result;
  double d = result;
  d += 2147483646.0;
  d /= 4294967293.0;
  return d;
}

double QuenzoRandom::FirstDouble(int seed) { return SubtractiveGenerator(seed).NextDouble(); }

QuenzoRandom::QuenzoRandom(int seed)
    : _rand(seed), _seed(seed), _log(fmt::format("rand log - seed = '{0}' \n", seed)) {}

int QuenzoRandom::Range(int min, int max) {
  if (min == max) return min;
  if (min > max) {
    engine::Log::Error(fmt::format("The min '{0}' is greater than the max {1}!", min, max));
    return min;
  }
  const int64_t range = static_cast<int64_t>(max) - min;
  if (range <= cMBig) {
    const double scaled = _rand.NextDouble() * static_cast<double>(range);
    return static_cast<int32_t>(scaled) + min;
  }
  const double scaled = _rand.NextDoubleForLargeRange() * static_cast<double>(range);
  return static_cast<int32_t>(static_cast<int64_t>(scaled) + min);
}

float QuenzoRandom::Range(float min, float max) {
  if (min == max) return min;
  const float diff = max - min;
  const double scaled = _rand.NextDouble() * static_cast<double>(diff);
  const double sum = scaled + static_cast<double>(min);
  return static_cast<float>(sum);
}

float QuenzoRandom::Value() { return static_cast<float>(_rand.NextDouble()); }

float QuenzoRandom::GaussianRange(float min, float max) {
  float u, v, q;
  do {
    u = 2.0f * Value() - 1.0f;
    v = 2.0f * Value() - 1.0f;
    const float uu = u * u;
    const float vv = v * v;
    q = uu + vv;
    // q == 0 would give 0 * infinity; draw again rather than hand out NaN.
  } while (q >= 1.0f || q == 0.0f);
  // The logarithm is taken in double and rounded once to single: that is how the stream is
  // defined, and it keeps the result independent of each maths library's own logf.
  const float lnq = static_cast<float>(std::log(static_cast<double>(q)));
  const float minusTwoLn = -2.0f * lnq;
  const float ratio = minusTwoLn / q;
  const float root = std::sqrt(ratio);
  const float g = u * root;
  const float mid = (min + max) * 0.5f;
  const float sigma = (max - mid) / 3.0f;
  const float spread = sigma * g;
  float result = mid + spread;
  if (result < min)
    result = min;
  else if (result > max)
    result = max;
  return result;
}

std::string QuenzoRandom::GetHash() const { return HashUtils::HashString(_log); }

}  // namespace Quenzo
