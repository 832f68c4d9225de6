#pragma once

#include "engine/ui/graphic.h"

namespace quillomar {

/// Replaces the colours of its object's graphic with a blend from bottom to top.
class Gradient : public MeshEffect {
 public:
  Color topColor = kWhite;
  Color bottomColor = kBlack;

  void ModifyMesh(Mesh& mesh) const override;
};

}  // namespace quillomar
