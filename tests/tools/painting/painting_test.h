#pragma once

#include "engine/render/graphics.h"
#include "support/table_test.h"
#include "tools/painting/paint_complete_checker.h"

namespace quillomar {

constexpr Color kTable{0, 0, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0};

MATCHER_P(Shows, color, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b;
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.04f;
}

/// A canvas of 3 x 2 units on a blue table, with a square pen of 40 pixels. Its picture is red
/// above and green below.
class PaintingTest : public TableTest {
 protected:
  PaintingTest() {
    Camera::main()->background = kTable;
    painter->SetSourceTexture(Texture::FromPixels(Halves(300, 200, kRed, kGreen)));
    painter->penTex = Texture::FromPixels(Pixels::Filled(40, 40, kWhite));
  }

  static Pixels Halves(int width, int height, Color top, Color bottom) {
    Pixels picture = Pixels::Filled(width, height, bottom);
    std::ranges::copy(Pixels::Filled(width, height / 2, top).rgba, picture.rgba.begin());
    return picture;
  }

  static Vec2 On(float x, float y) { return At(Vec3(x, y, 0)); }
  /// What the screen shows at a world point.
  static Color Seen(float x, float y) {
    const glm::ivec2 pixel = On(x, y);
    return graphics::ReadScreen().At(pixel.x, pixel.y);
  }

  Ref<PaintCompleteChecker> AddChecker(std::vector<Vec2> points) {
    const auto checker = painter->object()->Add<PaintCompleteChecker>();
    checker->checkData = std::make_shared<ScribbleCheckData>();
    checker->checkData->checkPoints = std::move(points);
    Frames(1);
    return checker;
  }

  Ref<RenderTexturePainter> painter = AddGroup({}, "Painter")->Add<RenderTexturePainter>();
};

}  // namespace quillomar
