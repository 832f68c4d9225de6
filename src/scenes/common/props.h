#pragma once

#include <string>
#include <vector>

#include "engine/animation/emitter.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The words that scenes and templates are written in. A `picture` is a resource path, and a
/// `position` is local to the parent: world units for sprites, canvas units on a canvas.
namespace quillomar {

/// The colour of all writing.
constexpr Color kInk = Color::Hex(0x7a3d58);

/// Makes the main camera and the "Canvas", tagged so, that every scene has. Returns the canvas.
Ref<Object> AddStage();

Ref<Object> AddGroup(Ref<Object> parent, std::string name, Vec3 position = {});
/// A group whose rectangle is its parent's.
Ref<Object> AddStretched(Ref<Object> parent, std::string name);

/// With an empty `picture` it shows nothing yet.
Ref<SpriteRenderer> AddSprite(Ref<Object> parent, std::string name, const std::string& picture,
                              Vec3 position = {});
/// At the picture's own size.
Ref<Image> AddImage(Ref<Object> parent, std::string name, const std::string& picture,
                    Vec2 position = {});
/// One whose picture failed to load still gets a size, so that it can be touched.
void FitToPicture(Ref<Image> image);
/// An image that takes no hits.
Ref<Image> AddOrnament(Ref<Object> parent, std::string name, const std::string& picture,
                       Vec2 position = {});
/// Stretched over the largest stage. It takes every hit.
Ref<Image> AddBackdrop(Ref<Object> parent, const std::string& picture);
/// A picture sliced in nine and grown to `size`.
Ref<Image> AddPanel(Ref<Object> parent, std::string name, const std::string& picture, float border,
                    Vec2 size, Vec2 position = {});
/// A plain colour over the whole stage, which takes every hit.
Ref<Image> AddVeil(Ref<Object> parent, std::string name, Color color = kClear);
/// Takes no hits.
Ref<Text> AddLabel(Ref<Object> parent, std::string name, std::string text, int fontSize, Vec2 size,
                   Vec2 position = {});
/// Drawn over the canvas.
Ref<Emitter> AddEmitter(Ref<Object> parent, std::string name, ParticleStyle style,
                        Vec3 position = {});

/// A plain square if the picture fails to load, because no cake can be finished without it.
TexturePtr LoadBrush(const std::string& picture);
/// The pictures `prefix` + `first` to `prefix` + `last`.
std::vector<SpritePtr> LoadNumbered(const std::string& prefix, int first, int last);

}  // namespace quillomar
