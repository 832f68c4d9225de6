/*
 * Decodes comma-separated text in a single pass, one character at a time, with one character of
 * look-ahead. `field` and `row` collect the unfinished parts and are emptied as each is handed on.
 */
#include "shell/util/csv.h"

#include <utility>

namespace quillomar {

CSV::Rows CSV::Decode(std::string_view text) {
  Rows rows;
  Row row;
  std::string field;
  bool atFieldStart = true;
  bool inQuotes = false;

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Serves two cases: a quote pair inside quotes gives one quote, and a second line feed is
    // skipped.
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    if (inQuotes) {
      if (c == '"' && !doubled) {
        inQuotes = false;
      } else {
        field += c;
        if (c == '"') ++i;
      }
    } else if (c == '"' && atFieldStart) {
      inQuotes = true;
    } else if (c == ',' || c == '\n') {
      row.push_back(std::exchange(field, {}));
      atFieldStart = true;
      if (c == '\n') {
        rows.push_back(std::exchange(row, {}));
        if (doubled) ++i;
      }
    } else {
      field += c;
      atFieldStart = false;
    }
  }

  // After a final line feed both are empty and no row is added, while "a," still gets its empty
  // second field.
  if (!field.empty() || !row.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<CSV::Rows> CSV::Decode(const char* text) {
  if (!text) return std::nullopt;
  return Decode(std::string_view(text));
}

}  // namespace quillomar
