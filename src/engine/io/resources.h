#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

/// The resource folder, by paths without an extension such as "kitchen/egg" or "Vo/5". Whoever asks
/// for the same path shares one texture or clip. What is missing or damaged gives null, and an
/// error with its path the first time.
namespace quillomar::resources {

constexpr float kPixelsPerUnit = 150;

TexturePtr LoadTexture(const std::string& path);
/// Named after the last part of its path.
SpritePtr LoadSprite(const std::string& path, Vec2 pivot = {0.5f, 0.5f});
/// The frames of a sheet, when an XML description lies beside the picture; else the one sprite.
std::vector<SpritePtr> LoadSprites(const std::string& path);
/// Named after the last part of its path. A missing sound is only a warning, the first time.
AudioClipPtr LoadSound(const std::string& path);

/// Await it to load in the background: it ends in the next frame, in the order of asking.
inline Wait LoadingTurn() { return NextFrame(); }

/// Forgets what nothing else refers to any more.
void UnloadUnused();

}  // namespace quillomar::resources
