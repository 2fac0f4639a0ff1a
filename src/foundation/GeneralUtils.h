#pragma once
#include <string>
#include <vector>

#include "foundation/ListExtensions.h"

namespace Quenzo {

class GeneralUtils {
 public:
  // Shuffles from the end with a fresh clock-seeded generator (never the level's source).
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    auto random = ListExtensions::TimeSeededGenerator();
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = std::uniform_int_distribution<int>(0, n - 1)(random);
      --n;
      ListExtensions::Swap(list, k, n);
    }
  }

  // A fresh file-style name, eight characters, a dot and three more, from a-z and 0-9, drawn
  // from cryptographic random bytes. Always 12 characters; `length` is not used.
  static std::string RandomString(int length);
};

}  // namespace Quenzo
