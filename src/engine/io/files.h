#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quillomar::files {

/// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Makes the folder if need be. Whenever the game is killed, the file holds either all of its old
/// bytes or all of the new ones.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillomar::files
