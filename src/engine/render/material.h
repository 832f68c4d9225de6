#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace quillomar {

/// The codes of "_BlendSrc" and "_BlendDst".
enum class BlendFactor {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

/// Every shader draws "_MainTex", when that is set, in place of the drawn thing's own texture,
/// times the vertex colour and "_Color", and blends by "_BlendSrc" and "_BlendDst" when those are
/// set. Colours are premultiplied by then, so the source factors One and SrcAlpha do the same.
enum class Shader {
  Sprite,
  /// Drops what is fainter than "_Cutoff", then multiplies by "_Alpha" and the alpha of "_MaskTex".
  /// It takes no notice of vertex colours, nor of the alpha of "_Color".
  Paint,
  /// Like Paint, showing "_SourceTex" where "_RenderTex" has coverage.
  Scribble,
  /// Clips to "_MaskClip": xMin, yMin, xMax, yMax in the world.
  RectClip,
  /// Clips to the corners in "_ClipRect2" and to "_ClipRect". That one is a pair of corners too,
  /// unless there is a "_MaskTex", whose origin and size it then gives.
  TextureClip,
  /// Clips to "_UIClipRect": origin and size in the world.
  UIClip,
  /// Turns the hue by "_Hue" degrees, and multiplies by "_Saturation" and "_Value".
  Hsv,
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its named properties.
class Material {
 public:
  static MaterialPtr Create(Shader shader) { return std::make_shared<Material>(shader); }
  explicit Material(Shader shader) : shader(shader) {}

  Shader shader;

  void SetFloat(std::string name, float value) { m_properties[std::move(name)] = value; }
  void SetColor(std::string name, Color value) { m_properties[std::move(name)] = value; }
  void SetVector(std::string name, Vec4 value) { m_properties[std::move(name)] = value; }
  void SetTexture(std::string name, TexturePtr value) { m_properties[std::move(name)] = value; }

  float GetFloat(std::string_view name, float unset = 0) const { return Get(name, unset); }
  Color GetColor(std::string_view name, Color unset = kWhite) const { return Get(name, unset); }
  Vec4 GetVector(std::string_view name, Vec4 unset = Vec4(0)) const { return Get(name, unset); }
  TexturePtr GetTexture(std::string_view name) const { return Get(name, TexturePtr()); }

 private:
  template <class T>
  T Get(std::string_view name, T unset) const {
    const auto found = m_properties.find(name);
    const T* value = found == m_properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : unset;
  }

  std::map<std::string, std::variant<float, Color, Vec4, TexturePtr>, std::less<>> m_properties;
};

}  // namespace quillomar
