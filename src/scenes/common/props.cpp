#include "scenes/common/props.h"

#include "engine/core/screen.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace quillomar {
namespace {

constexpr int kParticleOrder = 20;

// An empty path skips the loader, so callers can make the renderer first and set its sprite later.
SpritePtr SpriteOf(const std::string& picture) {
  return picture.empty() ? nullptr : resources::LoadSprite(picture);
}

}  // namespace

Ref<Object> AddStage() {
  Camera::CreateMain();
  const Ref<Object> canvas = Canvas::CreateRoot("Canvas")->object();
  canvas->tag = "Canvas";
  return canvas;
}

Ref<Object> AddGroup(Ref<Object> parent, std::string name, Vec3 position) {
  const Ref<Object> group = Object::Create(std::move(name), parent);
  group->SetLocalPosition(position);
  return group;
}

Ref<Object> AddStretched(Ref<Object> parent, std::string name) {
  const Ref<Object> group = Object::Create(std::move(name), parent);
  group->Stretch();
  return group;
}

Ref<SpriteRenderer> AddSprite(Ref<Object> parent, std::string name, const std::string& picture,
                              Vec3 position) {
  return AddGroup(parent, std::move(name), position)->Add<SpriteRenderer>(SpriteOf(picture));
}

Ref<Image> AddImage(Ref<Object> parent, std::string name, const std::string& picture,
                    Vec2 position) {
  const auto image =
      AddGroup(parent, std::move(name), {position, 0})->Add<Image>(SpriteOf(picture));
  FitToPicture(image);
  return image;
}

void FitToPicture(Ref<Image> image) {
  image->SetNativeSize();
  // Without a sprite there is no native size to take, so the rectangle becomes a fixed 100 by 100.
  if (!image->sprite) image->object()->sizeDelta = {100, 100};
}

Ref<Image> AddOrnament(Ref<Object> parent, std::string name, const std::string& picture,
                       Vec2 position) {
  const Ref<Image> image = AddImage(parent, std::move(name), picture, position);
  image->raycastTarget = false;
  return image;
}

Ref<Image> AddBackdrop(Ref<Object> parent, const std::string& picture) {
  const Ref<Image> image = AddImage(parent, "Backdrop", picture);
  // This has to follow AddImage, which has just set the picture's own size.
  image->object()->sizeDelta = screen::kLargestCanvas;
  return image;
}

Ref<Image> AddPanel(Ref<Object> parent, std::string name, const std::string& picture, float border,
                    Vec2 size, Vec2 position) {
  const Ref<Image> image = AddImage(parent, std::move(name), picture, position);
  image->border = border;
  // The given size replaces the native one, and also the 100 by 100 of a panel made with an empty
  // picture.
  image->object()->sizeDelta = size;
  return image;
}

Ref<Image> AddVeil(Ref<Object> parent, std::string name, Color color) {
  // There is no sprite here, so AddImage is passed over and the rectangle is set by hand. Even in
  // the default clear colour the image keeps its raycast target and stops touches.
  const Ref<Image> veil = AddGroup(parent, std::move(name))->Add<Image>();
  veil->object()->sizeDelta = screen::kLargestCanvas;
  veil->color = color;
  return veil;
}

Ref<Text> AddLabel(Ref<Object> parent, std::string name, std::string text, int fontSize, Vec2 size,
                   Vec2 position) {
  const Ref<Object> object = AddGroup(parent, std::move(name), {position, 0});
  object->sizeDelta = size;
  const Ref<Text> label = object->Add<Text>(std::move(text), fontSize);
  label->color = kInk;
  label->raycastTarget = false;
  return label;
}

Ref<Emitter> AddEmitter(Ref<Object> parent, std::string name, ParticleStyle style, Vec3 position) {
  const auto emitter = AddGroup(parent, std::move(name), position)->Add<Emitter>(std::move(style));
  emitter->sortingLayer = "UI";
  // Order 20 is below the 50 that dialogs use on the same layer, so an emitter inside a dialog has
  // to be raised by its owner.
  emitter->sortingOrder = kParticleOrder;
  return emitter;
}

TexturePtr LoadBrush(const std::string& picture) {
  const TexturePtr brush = resources::LoadTexture(picture);
  return brush ? brush : Texture::FromPixels(Pixels::Filled(150, 150, kWhite));
}

// Both ends count: 0 to 2 gives three entries. The sprite for number n sits at index n - first,
// and the result is empty when last is below first.
std::vector<SpritePtr> LoadNumbered(const std::string& prefix, int first, int last) {
  std::vector<SpritePtr> sprites;
  for (int n = first; n <= last; ++n) sprites.push_back(SpriteOf(prefix + std::to_string(n)));
  return sprites;
}

}  // namespace quillomar
