/*
 * Sets up a stage and writes small one-colour pictures and a sheet into the test's own streaming
 * folder, so that a test can load them and tell by the colour on screen which one it got.
 */
#pragma once

#include "scenes/common/props.h"
#include "shell/resources/res_manager.h"
#include "support/engine_test.h"
#include "support/pixel_matchers.h"

namespace quillomar {

/// A stage and a streaming folder with "red.png", "blue.png" and the sheet "flag.xml", whose frame
/// "flag/top" is red and "bottom" blue.
class StreamingTest : public EngineTest {
 protected:
  static constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kNothing = 0xffffff;
  static constexpr const char* kFlag = R"(<TextureAtlas imagePath="ignored.png">
    <SubTexture name="flag/top" x="0" y="0" width="32.0" height="16"/>
    <SubTexture name="bottom" x="0" y="16" width="32" height="48"/></TextureAtlas>)";

  StreamingTest() {
    Write("red.png", Png(kRed));
    Write("blue.png", Png(kBlue));
    Pixels flag = Pixels::Filled(32, 64, Color::Hex(kBlue));
    // Both pictures are 32 wide, so the 32 x 16 red pixels fill exactly the first 16 rows, which
    // is the "flag/top" rectangle.
    std::ranges::copy(Pixels::Filled(32, 16, Color::Hex(kRed)).rgba, flag.rgba.begin());
    // The sheet's picture is stored with its bytes reversed, under the sheet's name and not its
    // imagePath.
    Write("flag.png.txt", ResManager::ReverseBytes(flag.EncodePng()));
    Write("flag.xml", kFlag);
  }

  static std::string Png(std::uint32_t rgb) {
    return Pixels::Filled(20, 10, Color::Hex(rgb)).EncodePng();
  }
  void Write(const std::string& path, std::string_view bytes) {
    WriteAsset("streaming/" + path, bytes);
  }
  static Color Middle() { return ScreenColor(At(Vec3(0))); }

  Ref<Object> canvas = AddStage();
};

}  // namespace quillomar
