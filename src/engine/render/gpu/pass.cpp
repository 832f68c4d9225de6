#include "engine/render/gpu/pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

constexpr Rgba8 kUntinted = ToRgba8(kWhite);
constexpr Vec2 kQuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

/// Lays one rectangle over another.
Affine Mapping(const Rect& from, const Rect& to) {
  const Vec2 scale = to.size() / from.size();
  return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, {to.min() - from.min() * scale, 0}};
}

/// The bilinear filter skips pixels, and edges crawl, once a picture is shrunk to less than half.
int LevelFor(const Texture& texture, const Affine& texelsToPixels) {
  if (texture.impl().isTarget()) return 0;
  const float scale =
      std::max(glm::length(Vec2(texelsToPixels.x)), glm::length(Vec2(texelsToPixels.y)));
  const int shortSide = std::min(texture.width(), texture.height());
  int level = 0;
  while (scale * (2 << level) < 1 && shortSide >> level > 4) ++level;
  return level;
}

void Fill(const Rect& area, Color color) {
  const glm::ivec2 corner(area.min()), size(area.size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Pass::Pass(Rect viewport) : m_viewport(viewport), m_scissor(viewport) {}

Pass::Pass(Texture& target) : Pass(Rect::Between({0, 0}, target.size())) { m_target = &target; }

void Pass::SetView(const Rect& world) { m_toPixels = Mapping(world, m_viewport); }

void Pass::SetClip(std::optional<Rect> world) {
  m_scissor = m_viewport;
  if (world)
    m_scissor = world->empty() ? Rect{} : m_scissor.Intersection(PixelsIn(*world, m_toPixels));
}

void Pass::Add(const Renderer& renderer) {
  Guarded(renderer.object(), [&] { renderer.Draw(*this); });
  SetClip(std::nullopt);
}

void Pass::AddMesh(const Mesh& mesh, const Affine& toWorld, const Texture* texture,
                   const Material* material) {
  Shading shading(texture, material, m_toPixels, m_scissor);
  bool shows = !shading.state.blendsNormally();
  for (const Vertex& vertex : mesh.vertices) {
    const Color tint = shading.Tint(vertex.color);
    shows |= tint.a > 0;
    if (tint != kWhite) shading.state.features |= kTinted;
  }
  const Affine toPixels = m_toPixels * toWorld;
  if (!shows || !Prepare(shading.state, toPixels.Bounds(mesh.bounds()))) return;

  Begin(shading.state);
  for (const std::uint32_t index : mesh.indices) {
    const Vertex& vertex = mesh.vertices.at(index);
    AddVertex(toPixels.Point(vertex.position), vertex.uv,
              ToRgba8(Premultiplied(shading.Tint(vertex.color))));
  }
}

void Pass::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                     const Material* material) {
  if (!sprite.texture || sprite.rect.empty()) return;
  Shading shading(sprite.texture.get(), material, m_toPixels, m_scissor);
  DrawState& state = shading.state;
  const Rgba8 tint = ToRgba8(Premultiplied(shading.Tint(color)));
  if (tint[3] == 0 && state.blendsNormally()) return;
  if (tint != kUntinted) state.features |= kTinted;

  // The material may have put a picture of another size in the sprite's place.
  const Texture& picture = *state.textures[kPictureUnit];
  const Vec2 stretch = picture.size() / sprite.texture->size();
  const Rect frame = Rect::Between(sprite.rect.min() * stretch, sprite.rect.max() * stretch);
  const Affine toPixels = m_toPixels * toWorld * Mapping(frame, rect);
  const Rect bounds = toPixels.Bounds(frame);
  if (!Prepare(state, bounds)) return;

  const Silhouette& silhouette = picture.impl().silhouette();
  const bool upright = toPixels.x.y == 0 && toPixels.y.x == 0;
  state.level = LevelFor(picture, toPixels);
  std::span<const Rect> pieces(&frame, 1);
  if (state.blendsNormally() && state.level == 0) {
    // Turned pieces would not meet exactly, and the seams would show.
    pieces = upright ? std::span(silhouette.pieces) : std::span(&silhouette.bounds, 1);
  }

  const bool seeThrough = state.features & (kRevealed | kMasked | kMaskedInPlace);
  if (state.blendsNormally() && silhouette.opaque && tint[3] == 255 && !seeThrough) {
    state.destination = BlendFactor::Zero;
    if (upright && PixelsIn(frame, toPixels).Intersection(state.scissor) == m_viewport) {
      m_background.reset();
      m_vertices.clear();
      m_calls.clear();
    }
  }

  Begin(state);
  for (const Rect& piece : pieces) {
    const Rect shown = piece.Intersection(frame);
    if (shown.empty()) continue;
    for (const Vec2& corner : kQuadCorners) {
      const Vec2 texel = glm::mix(shown.min(), shown.max(), corner);
      AddVertex(toPixels.Point(texel), texel / picture.size(), tint);
    }
  }
}

void Pass::Submit() {
  if (m_calls.empty() && !m_background) return;
  Device& device = Device::Get();
  if (!m_target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else if (m_target->impl().isTarget() && m_target->impl().Load()) {
    m_target->impl().BindAsTarget();
  } else {
    return;
  }

  const glm::ivec2 corner(m_viewport.min()), size(m_viewport.size());
  glViewport(corner.x, corner.y, size.x, size.y);
  if (m_background) Fill(m_viewport, Premultiplied(*m_background));
  device.SetVertices(m_vertices);
  for (const Call& call : m_calls) {
    call.state.Apply();
    glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
  }
}

bool Pass::Prepare(const DrawState& state, const Rect& bounds) const {
  if (bounds.Intersection(state.scissor).empty()) return false;
  return std::ranges::all_of(state.textures, [this](const auto& texture) {
    // A texture cannot be read while it is drawn into.
    return !texture || (texture.get() != m_target && texture->impl().Load());
  });
}

void Pass::Begin(const DrawState& state) {
  if (!m_calls.empty() && m_calls.back().state == state) return;
  m_calls.push_back({state, static_cast<int>(m_vertices.size())});
}

void Pass::AddVertex(Vec2 pixel, Vec2 uv, Rgba8 color) {
  m_vertices.push_back({(pixel - m_viewport.center()) * 2.f / m_viewport.size(), uv, color});
  ++m_calls.back().vertexCount;
}

void FillWindow(const Rect& area, Color color) {
  if (area.empty()) return;
  Device::Get();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Fill(area, color);
}

}  // namespace quillomar::gpu
