/*
 * Makes one change after another to a scene and, after each, draws a frame and expects no stale
 * pixel in the window. That covers changes to sprites, textures, the camera and the window size.
 * The scene is never rebuilt, so a leftover from one step can also show up in a later one.
 */
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test.h"
#include "support/window_picture.h"

namespace quillomar {
namespace {

using WindowFrameTest = RenderTest;

TEST_F(WindowFrameTest, NoKindOfChangeLeavesAnythingStale) {
  const TexturePtr painting = Texture::CreateTarget(100, 100);
  Show(painting, {-2, 3, 0});
  const Ref<SpriteRenderer> red = Show(Plain(kRed)), green = Show(Plain(kGreen), {0.3f, 0, 0});
  // A chain of turned veils, which would darken if one were drawn again over itself.
  for (const float y : {-2.6f, -1.7f, -0.8f}) {
    // Turned by 30 degrees, a veil reaches 0.68 up and down, so at steps of 0.9 neighbours
    // overlap.
    Show(Plain(kWhite.WithAlpha(0.3f)), {0, y, 0})->object()->SetEulerAngles({0, 0, 30});
  }
  Mesh dab;
  dab.AddQuad({10, 10, 30, 30});

  // The order matters, as changes pile up: the flip shows only once the plain red picture has been
  // replaced by the four-coloured one, and it is that picture which is destroyed later.
  const std::pair<const char*, Callback> changes[] = {
      {"the first frame", [] {}},
      {"nothing", [] {}},
      {"a tint", [&] { green->color.a = 0.5f; }},
      {"the order", [&] { red->sortingOrder = 1; }},
      {"a move",
       [&] {
         red->object()->SetPosition({-0.5f, 0.4f, 0});
       }},
      {"another picture", [&] { red->sprite->texture = Texture::FromPixels(Quarters()); }},
      {"a flip", [&] { red->flipX = true; }},
      {"a cleared painting", [&] { painting->Clear(kBlue); }},
      {"a dab", [&] { PaintInto(*painting, dab, Plain(kRed).get(), Material(Shader::Sprite)); }},
      {"a destroyed picture", [&] { red->sprite->texture->Destroy(); }},
      {"a hidden sprite", [&] { green->SetEnabled(false); }},
      {"the background", [&] { camera->background = kBlue; }},
      {"a window with a border",
       [] {
         screen::SetWindowSize({600, 500});
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_EQ(DrawFrameAndCountStalePixels(), 0) << "after " << name;
  }
}

TEST_F(WindowFrameTest, AMeshThatReachesHalfAPixelIntoACellLeavesNoLine) {
  const Ref<MeshRenderer> bars = Object::Create("Bars")->Add<MeshRenderer>();
  bars->mesh = std::make_shared<Mesh>();
  // Their left edge is 207.5 pixels from the stage's, and a cell begins at 208.
  bars->mesh->AddQuad({-1.125f, 0, 1, 1}, {0, 0, 1, 1}, kRed);
  bars->mesh->AddQuad({-1.125f, 2, 1, 1}, {0, 0, 1, 1}, kRed);
  EXPECT_EQ(DrawFrameAndCountStalePixels(), 0);
  // Hiding the bars must also clear the half-covered column just before the cell at 208, or a
  // faint line would remain.
  bars->SetEnabled(false);
  EXPECT_EQ(DrawFrameAndCountStalePixels(), 0);
}

}  // namespace
}  // namespace quillomar
