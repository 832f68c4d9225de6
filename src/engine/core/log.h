#pragma once

#include <functional>
#include <string_view>

namespace quillomar::log {

enum class Level { Debug, Warning, Error };

/// For developers; printed only when QUILLOMAR_DEBUG is set in the environment.
void Debug(std::string_view text);
void Warning(std::string_view text);
/// Something is broken, but play goes on. An error fails the test that caused it.
void Error(std::string_view text);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends every line to `sink` in place of the terminal; an empty sink restores the terminal.
void SetSink(Sink sink);

}  // namespace quillomar::log
