/*
 * Collects meshes and sprites as shapes in target pixels, then draws them in one go on Submit. The
 * view and the clip are applied as each thing is added, so they must be set before it. Submitting
 * walks the shapes from front to back to drop what is covered, fills the background that still
 * shows, and draws the rest from back to front. The cover starts as the whole viewport, or as what
 * Changes finds to differ.
 */
#include "engine/render/gpu/pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

/// Lays one rectangle over another.
Affine Mapping(const Rect& from, const Rect& to) {
  // The size of `from` is a divisor, so it must not be zero. A negative size gives a negative
  // scale, which is how a view mirrors.
  const Vec2 scale = to.size() / from.size();
  return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, 1}, {to.min() - from.min() * scale, 0}};
}

/// The bilinear filter skips pixels, and edges crawl, once a picture is shrunk to less than half.
int LevelFor(const Texture& texture, const Affine& texelsToPixels) {
  // Render textures are read at level 0, however far they are shrunk.
  if (texture.impl().isTarget()) return 0;
  // The axis that is shrunk less decides, so that a picture squashed one way keeps its detail
  // along the other.
  const float scale =
      std::max(glm::length(Vec2(texelsToPixels.x)), glm::length(Vec2(texelsToPixels.y)));
  // At a scale of 0.2, 0.4 and 0.8 are below 1 but 1.6 is not, so the level is 2. At exactly 0.5
  // it stays 0.
  int level = 0;
  while (scale * (2 << level) < 1 && level < Texture::Impl::kSmallestLevel) ++level;
  return level;
}

}  // namespace

Pass::Pass(Texture& target)
    : m_target(target), m_viewport(Rect::Between({0, 0}, target.size())), m_scissor(m_viewport) {}

void Pass::SetView(const Rect& world) { m_toPixels = Mapping(world, m_viewport); }

void Pass::SetClip(std::optional<Rect> world) {
  m_scissor = m_viewport;
  if (!world) return;
  // An empty clip lets nothing through, unlike no clip at all. The world rectangle is converted
  // with the view of this moment, so a later SetView does not move it.
  m_scissor = world->empty() ? Rect{} : m_viewport.Intersection(PixelsIn(*world, m_toPixels));
}

void Pass::Add(const Renderer& renderer) {
  Guarded(renderer.object(), [&] { renderer.Draw(*this); });
  // The clip ends with the renderer that set it, even one that failed, and does not leak into the
  // next.
  SetClip(std::nullopt);
}

void Pass::AddMesh(const Mesh& mesh, const Affine& toWorld, const Texture* texture,
                   const Material* material) {
  AddShape(mesh, m_toPixels * toWorld, Shading(texture, material, m_toPixels, m_scissor));
}

void Pass::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                     const Material* material) {
  if (!sprite.texture || sprite.rect.empty()) return;
  const Affine toPixels = m_toPixels * toWorld;
  Shading shading(sprite.texture.get(), material, m_toPixels, m_scissor);
  // The material may have put its own picture in place of the sprite's, so the level is worked out
  // for the one that is really bound. There is always one, as the sprite's texture is not null
  // here.
  shading.state.level =
      LevelFor(*shading.state.textures[kPictureUnit], toPixels * Mapping(sprite.rect, rect));

  const Vec2 size = sprite.texture->size();
  Mesh quad;
  quad.AddQuad(rect, Rect::Between(sprite.rect.min() / size, sprite.rect.max() / size), color);
  AddShape(quad, toPixels, shading);
}

void Pass::AddShape(const Mesh& mesh, const Affine& toPixels, const Shading& shading) {
  // A texture cannot be read while it is drawn into.
  const auto isTarget = [this](const auto& texture) { return texture.get() == &m_target; };
  if (std::ranges::any_of(shading.state.textures, isTarget)) return;
  if (auto shape = Shape::Of(mesh, toPixels, shading)) m_shapes.push_back(std::move(*shape));
}

void Pass::Submit() { DrawWhatShows(Cover(m_viewport)); }

void Pass::Submit(Changes& changes) {
  // Without a background, value() throws.
  DrawWhatShows(changes.Compare(m_viewport, m_background.value(), m_shapes));
}

void Pass::DrawWhatShows(Cover cover) {
  std::vector<const Shape*> shown;
  // The last shape added lies in front. Each one that is kept adds its solid parts to the cover,
  // so shapes behind it can be cut or dropped. The pointers stay valid because m_shapes does not
  // grow in here.
  for (auto shape = m_shapes.rbegin(); shape != m_shapes.rend(); ++shape) {
    if (shape->Trim(cover)) shown.push_back(&*shape);
  }
  std::ranges::reverse(shown);
  std::vector<Rect> bare;
  if (m_background && !cover.Hides(m_viewport)) {
    // Laying the viewport as if it were solid yields the parts that no solid shape has covered,
    // and only those need the background.
    bare = cover.Lay(m_viewport, [](const Rect&) { return Opacity::Solid; });
  }
  if ((shown.empty() && bare.empty()) || !BindTarget()) return;

  for (const Rect& part : bare) Device::Get().Fill(part, *m_background);
  Draw(shown);

  // The target may be drawn as a picture later. What was known of its clear and solid blocks no
  // longer holds where something was drawn.
  m_target.impl().MarkChanged();
  Silhouette& silhouette = m_target.impl().silhouette();
  for (const Rect& part : bare) silhouette.Forget(part);
  for (const Shape* shape : shown) silhouette.Forget(shape->area());
}

bool Pass::BindTarget() const {
  if (!m_target.impl().isTarget() || !m_target.impl().Load()) return false;
  m_target.impl().BindAsTarget();
  glViewport(0, 0, m_target.width(), m_target.height());
  return true;
}

void Pass::Draw(const std::vector<const Shape*>& shapes) const {
  std::vector<PackedVertex> vertices;
  for (const Shape* shape : shapes) {
    vertices.insert(vertices.end(), shape->vertices().begin(), shape->vertices().end());
  }
  // In a viewport 800 pixels wide, x = 400 becomes -1 + 400 * 2 / 800 = 0, the middle.
  const Affine toViewport = Mapping(m_viewport, {-1, -1, 2, 2});
  for (PackedVertex& vertex : vertices) vertex.position = toViewport.Point(vertex.position);
  Device::Get().SetVertices(vertices);

  GLint first = 0, end = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    end += static_cast<GLint>(shapes[i]->vertices().size());
    // Neighbours with equal state share a draw call. With 6, 6 and 12 vertices and the first two
    // alike, the calls are 12 vertices from 0 and 12 from 12. Only neighbours are joined, since
    // blending depends on the order.
    if (i + 1 < shapes.size() && shapes[i + 1]->state() == shapes[i]->state()) continue;
    shapes[i]->state().Apply();
    glDrawArrays(GL_TRIANGLES, first, end - first);
    first = end;
  }
}

}  // namespace quillomar::gpu
