#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/util/csv.h"

/// What dialogue scripts and message lists share: a header row, and then one record to a row.
namespace quillomar {

struct TextAsset {
  /// The file's name, for errors.
  std::string name;
  std::string text;
};

/// Such as "intro.csv, row 2" for the first record, which lies under the header.
std::string DescribeRecord(std::string_view fileName, std::size_t index);

/// Hands each row under the header to `read`, which refuses one by throwing invalid_argument. That,
/// a short row or a missing header logs an error with the file and the row, and answers false.
[[nodiscard]] bool ReadRecords(const TextAsset& file, std::size_t columns,
                               const std::function<void(const CSV::Row&)>& read);

/// These read alike in every locale, and throw invalid_argument for what is not a number.
float ParseDecimal(std::string_view field);
int ParseInteger(std::string_view field);

}  // namespace quillomar
