/*
 * Translates a material's named properties into the textures, features, uniforms, blending and
 * scissor of a DrawState, plus a tint for the vertices. The constructor begins with the given
 * texture and scissor, lets the material's common properties replace the defaults, and then reads
 * what its shader kind adds. Clips given in the world are turned into target pixels on the way and
 * can only narrow the scissor.
 */
#include "engine/render/gpu/shading.h"

#include <algorithm>

namespace quillomar::gpu {
namespace {

/// A clip that nobody has set yet lets everything through.
constexpr float kFar = 1e4f;

// The vector holds two corners here, but an origin and a size in OriginAndSize. For x, the numbers
// -100 and 100 reach from -100 to 100 in the first and from -100 to 0 in the second.
Rect Corners(const Material& material, std::string_view name) {
  const Vec4 v = material.GetVector(name, {-kFar, -kFar, kFar, kFar});
  return Rect::Between({v.x, v.y}, {v.z, v.w});
}

Rect OriginAndSize(const Material& material, std::string_view name) {
  const Vec4 v = material.GetVector(name, {-kFar, -kFar, 2 * kFar, 2 * kFar});
  return {v.x, v.y, v.z, v.w};
}

BlendFactor Factor(const Material& material, std::string_view name, BlendFactor unset) {
  const int code = static_cast<int>(material.GetFloat(name, static_cast<float>(unset)));
  // The code comes from the material as a plain number. It is clamped because ToGl uses it as an
  // index.
  return std::clamp(static_cast<BlendFactor>(code), BlendFactor::Zero,
                    BlendFactor::OneMinusSrcAlpha);
}

}  // namespace

Rect PixelsIn(const Rect& world, const Affine& toPixels) {
  const Rect exact = toPixels.Bounds(world);
  // A pixel's centre lies at a half, so rounding the edges picks the pixels whose centres are
  // inside. From 10.4 to 20.6 gives 10 to 21, which takes in pixel 10 and pixel 20.
  return Rect::Between(glm::round(exact.min()), glm::round(exact.max()));
}

Shading::Shading(const Texture* texture, const Material* material, const Affine& toPixels,
                 Rect scissor) {
  state.scissor = scissor;
  if (texture) Use(kPictureUnit, texture->shared_from_this(), kTextured);
  if (!material) return;

  // Later calls win: the material's texture replaces the one passed in, and for Scribble
  // `_SourceTex` replaces both. A missing one leaves the earlier in place.
  Use(kPictureUnit, material->GetTexture("_MainTex"), kTextured);
  m_tint = material->GetColor("_Color");
  state.source = Factor(*material, "_BlendSrc", state.source);
  state.destination = Factor(*material, "_BlendDst", state.destination);
  // The colour has been multiplied by its alpha already.
  if (state.source == BlendFactor::SrcAlpha) state.source = BlendFactor::One;

  switch (material->shader) {
    case Shader::Sprite:
      break;
    case Shader::Scribble:
      Use(kPictureUnit, material->GetTexture("_SourceTex"), kTextured);
      Use(kCoverageUnit, material->GetTexture("_RenderTex"), kRevealed);
      [[fallthrough]];
    case Shader::Paint:
      ReadPaint(*material);
      break;
    case Shader::RectClip:
      ClipTo(Corners(*material, "_MaskClip"), toPixels);
      break;
    case Shader::TextureClip:
      ReadTextureClip(*material, toPixels);
      break;
    case Shader::UIClip:
      ClipTo(OriginAndSize(*material, "_UIClipRect"), toPixels);
      break;
    case Shader::Hsv:
      state.features |= kRecolored;
      // The hue is in degrees, so 120 becomes a third of a turn. Saturation and value are factors
      // that change nothing at 1.
      state.uniforms.hsv = {material->GetFloat("_Hue") / 360, material->GetFloat("_Saturation", 1),
                            material->GetFloat("_Value", 1)};
      break;
  }
}

void Shading::ReadPaint(const Material& material) {
  // Vertex colours are ignored, and `_Alpha` takes the place of the alpha in `_Color`.
  m_usesVertexColor = false;
  m_tint.a = material.GetFloat("_Alpha", 1);
  state.uniforms.cutoff = material.GetFloat("_Cutoff");
  // A cut-off of 0 would discard nothing, so the step is left out.
  if (state.uniforms.cutoff > 0) state.features |= kCutOff;
  Use(kMaskUnit, material.GetTexture("_MaskTex"), kMasked);
}

void Shading::ReadTextureClip(const Material& material, const Affine& toPixels) {
  ClipTo(Corners(material, "_ClipRect2"), toPixels);
  const TexturePtr mask = material.GetTexture("_MaskTex");
  // `_ClipRect` is read in two ways: as corners without a mask, as origin and size with one.
  if (!mask) return ClipTo(Corners(material, "_ClipRect"), toPixels);
  const Rect place = OriginAndSize(material, "_ClipRect");
  ClipTo(place, toPixels);
  Use(kMaskUnit, mask, kMaskedInPlace);
  // The mask's rectangle is not rounded, unlike the scissor, so the mask is stretched over its
  // exact place.
  state.uniforms.maskRect = Rect::Between(toPixels.Point(place.min()), toPixels.Point(place.max()));
}

void Shading::ClipTo(const Rect& world, const Affine& toPixels) {
  // Intersecting lets several clips add up, together with the one from the pass.
  state.scissor = state.scissor.Intersection(PixelsIn(world, toPixels));
}

void Shading::Use(TextureUnit unit, std::shared_ptr<const Texture> texture, Feature feature) {
  // The feature is set only along with a texture, so the shader does not sample a unit that
  // nothing was bound to.
  if (!texture) return;
  state.textures[unit] = std::move(texture);
  state.features |= feature;
}

}  // namespace quillomar::gpu
