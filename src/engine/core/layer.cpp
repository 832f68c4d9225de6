/*
 * Numbers layers in the order in which their names are first asked for, from a list that lasts as
 * long as the program.
 */
#include "engine/core/layer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillomar {

int LayerNamed(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto layer = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // A name not found gives the list's size, so 32 means that a mask has no bit left. Known names
  // still work then.
  if (layer == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
  if (layer == names.size()) names.emplace_back(name);
  return static_cast<int>(layer);
}

}  // namespace quillomar
