/*
 * Places a mesh in target pixels and cuts away what need not be drawn. Of multiplies the tint into
 * the vertices, drops what cannot show and recognises plain upright quads. Trim is then called
 * from front to back with a shared cover: a quad is rebuilt from its visible parts, while other
 * shapes stay whole and hide nothing. Whether a part is solid or clear comes from the silhouettes
 * of the bound textures.
 */
#include "engine/render/gpu/shape.h"

#include <algorithm>

#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

constexpr Rgba8 kUntinted = ToRgba8(kWhite);
// Two triangles, in the order in which Mesh::AddQuad lists its corners. Entries 0 and 2 are
// opposite corners, which is why those two vertices describe the whole quad.
constexpr Vec2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};

/// Whether the vertices are those of one Mesh::AddQuad that is still upright and does not repeat.
bool IsUprightQuad(const std::vector<PackedVertex>& vertices) {
  if (vertices.size() != std::size(kQuadCorners)) return false;
  const PackedVertex &least = vertices[0], &most = vertices[2];
  const auto isAt = [&](const PackedVertex& vertex, Vec2 corner) {
    // The comparison is exact on purpose: a quad that is turned, skewed or shaded fails it and is
    // drawn uncut.
    return vertex.position == glm::mix(least.position, most.position, corner) &&
           vertex.uv == glm::mix(least.uv, most.uv, corner) &&
           vertex.uv == glm::clamp(vertex.uv, 0.f, 1.f) && vertex.color == least.color;
  };
  return std::ranges::equal(vertices, kQuadCorners, isAt);
}

}  // namespace

std::optional<Shape> Shape::Of(const Mesh& mesh, const Affine& toPixels, const Shading& shading) {
  Shape shape;
  shape.m_state = shading.state;
  const Rect bounds = toPixels.Bounds(mesh.bounds());
  shape.m_area = PixelsIn(bounds, Affine()).Intersection(shading.state.scissor);
  // Written so that a placement that is not a number counts as out of view.
  if (!(shape.m_area.width > 0 && shape.m_area.height > 0)) return std::nullopt;

  bool shows = false;
  shape.m_vertices.reserve(mesh.indices.size());
  for (const std::uint32_t index : mesh.indices) {
    const Vertex& vertex = mesh.vertices.at(index);
    const Rgba8 tint = ToRgba8(Premultiplied(shading.Tint(vertex.color)));
    // One vertex that is not clear is enough. With other blend factors even a clear colour may
    // change the target, so the shape is kept.
    shows |= tint[3] > 0 || !shading.state.blendsNormally();
    // Plain white leaves out the shader's multiplication by the tint.
    if (tint != kUntinted) shape.m_state.features |= kTinted;
    shape.m_vertices.push_back({toPixels.Point(vertex.position), vertex.uv, tint});
  }
  if (!shows) return std::nullopt;
  if (shading.state.blendsNormally() && IsUprightQuad(shape.m_vertices)) {
    shape.m_quad = {shape.m_vertices[0], shape.m_vertices[2]};
  } else {
    // It is not cut to whole pixels, and a pixel that it half covers is the driver's to decide.
    shape.m_area = Rect::Between(glm::floor(bounds.min()), glm::ceil(bounds.max()))
                       .Intersection(shading.state.scissor);
  }
  return shape;
}

bool Shape::Trim(Cover& cover) {
  // The cover is asked first, so that a hidden shape does not load its textures.
  if (cover.Hides(m_area) || !m_state.LoadTextures()) return false;
  if (!m_quad) return true;

  bool blends = false;
  const std::vector<Rect> parts = cover.Lay(m_area, [&](const Rect& cell) {
    const Opacity opacity = OpacityIn(cell);
    blends |= opacity == Opacity::Mixed;
    return opacity;
  });
  // No part is mixed, so those left are solid and can replace the target. Apply then switches
  // blending off.
  if (!blends) m_state.destination = BlendFactor::Zero;

  m_vertices.clear();
  for (const Rect& part : parts) {
    for (const Vec2& corner : kQuadCorners) {
      const Vec2 pixel = part.min() + part.size() * corner;
      // Texture coordinates are worked out from the original quad, so the parts fit together. If
      // it runs from pixel 0 to 100 and from 0 to 1 in u, a part from 25 to 50 gets 0.25 to 0.5.
      m_vertices.push_back({pixel, m_quad->UvAt(pixel), m_quad->least.color});
    }
  }
  return !parts.empty();
}

Vec2 Shape::Quad::UvAt(Vec2 pixel) const {
  return glm::mix(least.uv, most.uv, (pixel - least.position) / (most.position - least.position));
}

Opacity Shape::OpacityIn(const Rect& pixels) const {
  // A mask in place lies over the target and not over the quad, so the quad's texture coordinates
  // say nothing about it.
  const Opacity mask =
      m_state.features & kMaskedInPlace ? Opacity::Mixed : OpacityOfTexture(kMaskUnit, pixels);
  // The values rise from Clear to Solid and alphas multiply, so the least one decides: a single
  // clear factor makes the whole part clear.
  return std::min({OpacityOf(m_quad->least.color[3]), OpacityOfTexture(kPictureUnit, pixels),
                   OpacityOfTexture(kCoverageUnit, pixels), mask});
}

Opacity Shape::OpacityOfTexture(TextureUnit unit, const Rect& pixels) const {
  const Texture* texture = m_state.textures[unit].get();
  // An unused unit must not lower the result.
  if (!texture) return Opacity::Solid;
  const Vec2 from = m_quad->UvAt(pixels.min()) * texture->size();
  const Vec2 to = m_quad->UvAt(pixels.max()) * texture->size();
  // The filter also reads texels around the part. The margin doubles with each level, from 2
  // texels at level 0 to 8 at level 2.
  const float filterReach = static_cast<float>(2 << m_state.level);
  // A mirrored picture has `from` beyond `to`, hence the sorting by min and max.
  return texture->impl().silhouette().In(
      Rect::Between(glm::min(from, to) - filterReach, glm::max(from, to) + filterReach));
}

}  // namespace quillomar::gpu
