#include "engine/core/random.h"

#include <random>

#include "engine/core/service.h"

namespace quillomar::random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so we do our own.
struct Generator : std::mt19937_64 {};

}  // namespace

void Seed(std::uint64_t seed) { Service<Generator>().seed(seed); }

int Int(int min, int end) {
  if (end <= min) return min;
  return min + static_cast<int>(Service<Generator>()() % static_cast<std::uint64_t>(end - min));
}

float Float(float min, float max) {
  const float unit = static_cast<float>(Service<Generator>()() >> 40) / (1 << 24);
  return min + (max - min) * unit;
}

}  // namespace quillomar::random
