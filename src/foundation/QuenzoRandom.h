#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Quenzo {

// The seeded random source of level generation. A saved level is rebuilt from its seed,
// so every draw here is part of the save format: the sequence must never change, and each
// caller's number and order of draws matter as much as the values.
class QuenzoRandom {
 public:
  explicit QuenzoRandom(int seed);

  // From min up to but not including max. No draw when min >= max (min is returned; with
  // min > max an error line is written). Two draws when max - min does not fit an int.
  int Range(int min, int max);
  // Between min and max (either order); no draw when they are equal.
  float Range(float min, float max);
  // One draw in [0, 1], both ends reachable.
  float Value();
  // Bell-shaped around the middle of [min, max], clamped to it; two draws per attempt.
  float GaussianRange(float min, float max);

  // The first [0, 1) draw of a fresh generator on `seed`, without a stream of its own (the
  // avatars' colours use it, so every device gives a player the same one).
  static double FirstDouble(int seed);

  // Identifies the stream: the hash of the stream's identity text, which names the seed.
  std::string GetHash() const;

 private:
  // Knuth's subtractive generator in the variant whose stream saved levels were made with.
  class SubtractiveGenerator {
   public:
    explicit SubtractiveGenerator(int seed);
    // 0 .. 2147483646.
    int32_t NextInt();
    // NextInt scaled into [0, 1).
    double NextDouble();
    // A double for ranges wider than an int; takes two samples.
    double NextDoubleForLargeRange();

   private:
    std::array<int32_t, 56> _table{};
    int _i1 = 0;
    int _i2 = 21;
  };

  SubtractiveGenerator _rand;
  int _seed;
  std::string _log;
};

}  // namespace Quenzo
