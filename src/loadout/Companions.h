#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Quenzo {

// Calls `fn` on each companion of the list that is still there. It walks a copy: a
// companion may end its own life on the event it is given.
template <class T, class Fn>
void ForEachCompanion(const std::vector<engine::Ref<T>>& list, Fn fn) {
  std::vector<engine::Ref<T>> copy = list;
  for (const auto& ref : copy)
    if (T* companion = ref.Get()) fn(*companion);
}

}  // namespace Quenzo
