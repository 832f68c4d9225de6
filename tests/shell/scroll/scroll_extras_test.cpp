/*
 * Checks two helpers on the scroll fixture: a button that nudges a scroll view along one axis, and
 * a component that colours a mesh by height.
 */
#include "engine/ui/button.h"
#include "shell/scroll/gradient.h"
#include "shell/scroll/scroll_button_controller.h"
#include "shell/scroll/scroll_test.h"

namespace quillomar {
namespace {

using Direction = ScrollButtonController::Direction;

TEST_F(ScrollTest, ArrowButtonsNudgeByATenthUntilTheEnd) {
  const struct {
    Direction direction;
    int axis;
    float from, to;
  } cases[] = {{Direction::LeftBtn, 0, 0.5f, 0.4f},
               {Direction::RightBtn, 0, 0.5f, 0.6f},
               {Direction::TopBtn, 1, 0.5f, 0.4f},
               {Direction::DownBtn, 1, 0.5f, 0.6f},
               {Direction::LeftBtn, 0, 0, 0}};
  // The button covers 210 to 310 across, clear of the views, which end at 200, so they can't take
  // its tap.
  const Ref<Object> button = AddPanel(canvas, "Arrow", "", 0, {100, 100}, {260, 400})->object();
  button->Add<Button>();
  const auto arrow = button->Add<ScrollButtonController>();
  for (const auto& [direction, axis, from, to] : cases) {
    // The view scrolls along the tested axis only.
    arrow->scrollRect = AddView<ScrollView>(3, 400, axis == 0);
    arrow->scrollRect->SetNormalizedPosition(Vec2(from));
    arrow->direction = direction;
    Tap(At(button));
    Play(0.4f);
    EXPECT_NEAR(arrow->scrollRect->normalizedPosition()[axis], to, 1e-3);
    DestroyNow(arrow->scrollRect->object());
  }
}

TEST_F(ScrollTest, AGradientRunsFromBottomToTopAndAFlatOneIsItsBottomColour) {
  const Ref<Image> image = AddPanel(canvas, "Sky", "", 0, {100, 100});
  const auto gradient = image->object()->Add<Gradient>();
  const Mesh mesh = image->BuildMesh();
  ASSERT_FALSE(mesh.vertices.empty());
  for (const Vertex& vertex : mesh.vertices) {
    EXPECT_EQ(vertex.color, vertex.position.y > 0 ? kWhite : kBlack);
  }

  // Both vertices lie at y = 5, so there is no height to divide by; the bottom colour is expected.
  Mesh flat{{{.position = {0, 5}}, {.position = {9, 5}}}, {}};
  gradient->ModifyMesh(flat);
  EXPECT_EQ(flat.vertices[1].color, kBlack);
}

}  // namespace
}  // namespace quillomar
