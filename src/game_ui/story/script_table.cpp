/*
 * Turns CSV text into records and single fields into numbers, stopping at the first record that
 * fails. ReadRecords decodes the whole text, skips the header and hands the rows on in order. The
 * number parsers throw the exception type that it catches, so a reader can call them and leave the
 * reporting to ReadRecords.
 */
#include "game_ui/story/script_table.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace quillomar {
namespace {

template <class Number>
Number Parse(std::string_view field) {
  std::string_view digits = field;
  while (digits.starts_with(' ')) digits.remove_prefix(1);
  while (digits.ends_with(' ')) digits.remove_suffix(1);
  // from_chars takes no leading plus, so one is dropped here. Without the second test "+-5" would
  // pass as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Stopping before the end refuses "12px", and an empty field sets the error. For floats
  // from_chars accepts "inf" and "nan", which the last test refuses.
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("bad number \"{}\"", field));
  }
  return number;
}

}  // namespace

std::string DescribeRecord(std::string_view fileName, std::size_t index) {
  // One is added for the header and one because rows count from 1, so index 0 is row 2.
  return fmt::format("{}, row {}", fileName, index + 2);
}

bool ReadRecords(const TextAsset& file, std::size_t columns,
                 const std::function<void(const CSV::Row&)>& read) {
  const CSV::Rows rows = CSV::Decode(file.text);
  if (rows.empty()) {
    log::Error(file.name + ": no header row");
    return false;
  }
  for (std::size_t index = 0; index + 1 < rows.size(); ++index) {
    const CSV::Row& row = rows[index + 1];
    try {
      if (row.size() < columns) {
        throw std::invalid_argument(fmt::format("only {} of {} fields", row.size(), columns));
      }
      read(row);
    } catch (const std::invalid_argument& fault) {
      log::Error(fmt::format("{}: {}", DescribeRecord(file.name, index), fault.what()));
      // Earlier rows have already gone to `read`, so after a failure the caller may hold part of
      // the table.
      return false;
    }
  }
  return true;
}

float ParseDecimal(std::string_view field) { return Parse<float>(field); }

int ParseInteger(std::string_view field) { return Parse<int>(field); }

}  // namespace quillomar
