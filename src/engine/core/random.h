#pragma once

#include <cstdint>

/// The one source of chance, so that a seed and a list of touches replay exactly.
namespace quillomar::random {

void Seed(std::uint64_t seed);
/// A whole number from `min` up to but not including `end`; `min` when there is none.
int Int(int min, int end);
float Float(float min, float max);

}  // namespace quillomar::random
