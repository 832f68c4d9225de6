/*
 * Sends each line either to the sink or to stderr, never to both. The three public functions
 * differ in level and label alone.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace quillomar::log {
namespace {

Sink currentSink;

void Write(Level level, std::string_view label, std::string_view text) {
  // The environment is read once, at the first line logged, so setting the variable later has no
  // effect.
  static const bool showDebug = std::getenv("QUILLOMAR_DEBUG") != nullptr;
  // A sink gets debug lines whatever the environment says, and without the label.
  if (currentSink) {
    currentSink(level, text);
  } else if (level != Level::Debug || showDebug) {
    std::fputs(fmt::format("{}: {}\n", label, text).c_str(), stderr);
  }
}

}  // namespace

void Debug(std::string_view text) { Write(Level::Debug, "debug", text); }
void Warning(std::string_view text) { Write(Level::Warning, "warning", text); }
void Error(std::string_view text) { Write(Level::Error, "error", text); }
void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace quillomar::log
