#pragma once
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "foundation/QuenzoRandom.h"

namespace Quenzo::ListExtensions {

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
  using std::swap;
  swap(list[i], list[j]);
}

// Level generation's shuffle: item i trades places with item Range(i, count). Every item
// takes one draw, the last one too, so n items always consume n draws of the stream.
template <class T>
void Shuffle(std::vector<T>& list, QuenzoRandom& rand) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, rand.Range(i, count));
}

// The same walk on a general-purpose generator (not part of any saved level).
template <class T, std::uniform_random_bit_generator G>
void Shuffle(std::vector<T>& list, G& random) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, std::uniform_int_distribution<int>(i, count - 1)(random));
}

// A fresh generator seeded from the clock.
inline std::mt19937 TimeSeededGenerator() {
  return std::mt19937(
      static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

template <class T>
void Shuffle(std::vector<T>& list) {
  auto random = TimeSeededGenerator();
  Shuffle(list, random);
}

}  // namespace Quenzo::ListExtensions
