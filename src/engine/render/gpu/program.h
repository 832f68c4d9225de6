#pragma once

#include "engine/core/math.h"

namespace quillomar::gpu {

/// The steps of the one fragment shader. Each mix of them is compiled by itself, because without a
/// graphics card every instruction is paid for at every pixel.
enum Feature : unsigned {
  kTextured = 1 << 0,
  kTinted = 1 << 1,
  /// Shows no more of the picture than the coverage texture's alpha.
  kRevealed = 1 << 2,
  kCutOff = 1 << 3,
  /// Multiplies by the alpha of a mask that lies over the picture.
  kMasked = 1 << 4,
  /// The same, with a mask that lies over a rectangle of the target.
  kMaskedInPlace = 1 << 5,
  kRecolored = 1 << 6,
};

enum TextureUnit { kPictureUnit, kCoverageUnit, kMaskUnit, kUnitCount };
enum Attribute { kPositionAttribute, kUvAttribute, kColorAttribute };

struct Uniforms {
  float cutoff = 0;
  /// In pixels of the target.
  Rect maskRect;
  /// A share of a full turn of the hue, and factors for saturation and value.
  Vec3 hsv{0, 1, 1};

  bool operator==(const Uniforms&) const = default;
};

class Program {
 public:
  /// Throws when the driver rejects it.
  explicit Program(unsigned features);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use(const Uniforms& uniforms) const;

 private:
  unsigned m_id;
  int m_cutoff, m_maskRect, m_hsv;
};

}  // namespace quillomar::gpu
