#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

/// Splits comma-separated text into rows of fields.
///
/// A field that opens with a quote may hold commas, line feeds and doubled quotes. Rows end at line
/// feeds only, so a carriage return stays in its field. One blank line between rows is passed over.
class CSV {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;

  static Rows Decode(std::string_view text);
  /// Nothing for a null text.
  static std::optional<Rows> Decode(const char* text);
};

}  // namespace quillomar
