#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

/// A tool's sound is its clip or, without one, its resource path. With neither it is silent.
namespace quillomar::tool_sounds {

void PlayEffect(const AudioClipPtr& clip, const std::string& path);
/// As tracked music. Answers the id, or "" for silence.
std::string PlayTracked(const AudioClipPtr& clip, const std::string& path, bool loop);
/// Stops the tracked music of that path, whoever started it.
void Stop(const std::string& path);

}  // namespace quillomar::tool_sounds
