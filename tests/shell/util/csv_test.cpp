/*
 * Decodes short texts and compares the rows, covering quotes, line ends and empty input.
 */
#include "shell/util/csv.h"

#include <gtest/gtest.h>

namespace quillomar {
namespace {

TEST(CSVTest, SplitsRowsAndFields) {
  // A line feed right after a row's end is swallowed: two give no empty row, three give one. A
  // carriage return stays in its field.
  const std::pair<std::string_view, CSV::Rows> cases[] = {
      {"", {}},
      {"a,b\nc", {{"a", "b"}, {"c"}}},
      {"a,,b", {{"a", "", "b"}}},
      {"a,b,", {{"a", "b", ""}}},
      {"a,b\r\n", {{"a", "b\r"}}},
      {"a\n\nb\n\n", {{"a"}, {"b"}}},
      {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
      {"\"x, \"\"y\"\"\",\"two\nlines\"", {{"x, \"y\"", "two\nlines"}}},
      {"\"\",ab\"c", {{"", "ab\"c"}}},
      {"\"a\"b\"c", {{"ab\"c"}}},
      {"a,\"never, closed", {{"a", "never, closed"}}},
      {"\"\"", {}},
      {"crème,蛋糕", {{"crème", "蛋糕"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
  EXPECT_FALSE(CSV::Decode(nullptr));
}

}  // namespace
}  // namespace quillomar
