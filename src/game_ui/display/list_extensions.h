#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace quillomar::IListExtensions {

/// Shuffles in place. Unlike std::shuffle, it gives the same order for a seed on every platform.
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int p = 0; p < count - 1; ++p) std::swap(list[p], list[random::Int(p, count)]);
}

}  // namespace quillomar::IListExtensions
