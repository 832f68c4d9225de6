/*
 * Keeps a copy of the cake's bare layers in a texture and cuts it away bite by bite. Switching the
 * component on repaints the copy from the layers' sprites, and each press off the UI then adds two
 * coloured rings and a hole. All of this goes through Paint, which turns world rectangles into
 * texture pixels.
 */
#include "scenes/cake/bite_edges.h"

#include "engine/core/input.h"
#include "level/habits.h"
#include "shell/loading/input_util.h"
#include "tools/painting/canvas_units.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

constexpr Color kCrumb = Color::Hex(0xf3c98b), kCrust = Color::Hex(0xd39a62);
/// The cake is seen from a little above, so a bite shows more of its floor than of its roof.
constexpr Vec2 kLift{0, 0.03f};

}  // namespace

void BiteEdges::Created() {
  // The texture and the quad take their size here, and Paint reads size again later, so it has to
  // be set before this runs and then stay the same.
  const glm::ivec2 pixels = size * kCanvasPixelsPerUnit;
  m_sponge = Texture::CreateTarget(pixels.x, pixels.y);
  const Ref<MeshRenderer> quad = object()->Add<MeshRenderer>();
  quad->mesh = std::make_shared<Mesh>();
  quad->mesh->AddQuad(Rect::Around({0, 0}, size));
  quad->texture = m_sponge;
  quad->sortingOrder = sortingOrder;
}

void BiteEdges::Enabled() {
  m_sponge->Clear(kClear);
  for (const Ref<Object>& layer : layers->children()) {
    const Ref<SpriteRenderer> sponge = SpriteOf(layer);
    if (sponge->sprite) Paint(*sponge->sprite->texture, sponge->bounds(), kWhite, BlendFactor::One);
  }
}

void BiteEdges::Tick() {
  if (!input::pointerWentDown() || InputUtil::CheckMouseOnUI()) return;
  const Vec2 point = Camera::main()->ScreenToWorld(input::pointerPosition());
  const auto around = [&](float share) {
    return Rect::Around(point + kLift, Vec2(biteSize * share));
  };
  // Two rings that land only where there is still sponge, and then the hole.
  Paint(*bite, around(0.9f), kCrumb, BlendFactor::DstAlpha);
  Paint(*bite, around(0.855f), kCrust, BlendFactor::DstAlpha);
  // The zero source factor adds no colour and only removes what the pen covers. For a biteSize of
  // 1 the crust ring is (0.855 - 0.82) / 2 = 0.0175 wide.
  Paint(*bite, around(0.82f), kWhite, BlendFactor::Zero);
}

// Pixels count from the top left with y downwards, hence the flip. Only the object's position is
// used, not its rotation or scale.
void BiteEdges::Paint(const Texture& picture, const Rect& where, Color color, BlendFactor src) {
  const Vec2 topLeft = Vec2(object()->position()) + Vec2(-size.x, size.y) / 2.f;
  const auto pixel = [&](Vec2 point) {
    return (point - topLeft) * Vec2(1, -1) * kCanvasPixelsPerUnit;
  };
  Mesh mesh;
  mesh.AddQuad(Rect::Between(pixel(where.min()), pixel(where.max())), {0, 0, 1, 1}, color);
  const MaterialPtr blend =
      RenderTexturePainter::CreateMat(Shader::Sprite, kWhite, src, BlendFactor::OneMinusSrcAlpha);
  PaintInto(*m_sponge, mesh, &picture, *blend);
}

}  // namespace quillomar::Level1
