#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace quillomar {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

/// Matches a colour within three steps of 255 on every channel.
MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <
         3.5f / 255;
}

/// A scene with a main camera whose background is black.
class RenderTest : public EngineTest {
 protected:
  RenderTest() { camera->background = kBlack; }

  /// `colorAt` counts from the bottom left.
  static Pixels Picture(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Pixels pixels{width, height};
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) {
        const Color color = colorAt(x, y);
        for (const float channel : {color.r, color.g, color.b, color.a}) {
          pixels.rgba.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
        }
      }
    }
    return pixels;
  }

  /// 100 pixels square: red and green above, blue and white below.
  static Pixels Quarters() {
    return Picture(100, 100, [](int x, int y) {
      return y >= 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite);
    });
  }

  static TexturePtr Plain(Color color, int width = 100, int height = 100) {
    return Texture::FromPixels(Pixels::Filled(width, height, color));
  }

  static Ref<SpriteRenderer> Show(TexturePtr texture, Vec3 position = {}) {
    const Ref<Object> object = Object::Create("Sprite");
    object->SetPosition(position);
    return object->Add<SpriteRenderer>(Sprite::Whole(texture));
  }

  /// What the screen shows at a point of the world.
  static Color Seen(float x = 0, float y = 0) {
    const glm::ivec2 point(At(Vec3(x, y, 0)));
    return graphics::ReadScreen().At(point.x, point.y);
  }

  Ref<Camera> camera = Camera::CreateMain();
};

}  // namespace quillomar
