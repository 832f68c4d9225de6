/*
 * Sends presses, moves and releases between frames and checks what each following frame reports.
 * Trace turns those reports into a string, one letter a frame, so order and timing are compared at
 * once.
 */
#include "engine/core/input.h"

#include "support/engine_test.h"

namespace quillomar {
namespace {

class InputTest : public EngineTest {
 protected:
  /// A letter for each frame: Down, Held, Up, Cancelled or nothing.
  std::string Trace(int frames) {
    std::string trace;
    while (frames-- > 0) {
      Frames(1);
      // Cancelled is asked first, so such a frame reads C whatever else it reports.
      trace += input::pointerCancelled()  ? 'C'
               : input::pointerWentUp()   ? 'U'
               : input::pointerWentDown() ? 'D'
               : input::pointerHeld()     ? 'H'
                                          : '.';
    }
    return trace;
  }
};

TEST_F(InputTest, NoTapOrStrokeIsLostHoweverQuick) {
  input::Press({1, 1});
  input::Release({1, 1});
  input::Press({2, 2});
  input::Move({50, 50});
  input::Release({50, 50});
  // The five events arrive together but are spread over five frames, one each, and the sixth is
  // empty.
  EXPECT_EQ(Trace(6), "DUDHU.");
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  for (const bool multiTouch : {true, false}) {
    input::SetMultiTouch(multiTouch);
    input::Press({1, 1}, 7);
    input::Press({9, 9}, 8);
    input::Move({20, 20}, 8);
    EXPECT_EQ(Trace(2), "DH");
    // The second finger's move leaves the pointer where the first one pressed.
    EXPECT_EQ(input::pointerPosition(), Vec2(1, 1));
    EXPECT_EQ(input::touchCount(), multiTouch ? 2 : 1);
    input::Release({1, 1}, 7);
    input::Release({20, 20}, 8);
    // The second finger's release adds no further U.
    EXPECT_EQ(Trace(3), "U..");
  }
}

TEST_F(InputTest, APressOnTheBorderIsIgnoredButAStrokeMayEndThere) {
  input::Press({-5, 100});
  input::Release({-5, 100});
  input::Press({5, 100});
  input::Release({-5, 100});
  // The first press lies left of the stage and leaves no trace, not even for its release. The
  // second begins inside, so its end counts.
  EXPECT_EQ(Trace(3), "DU.");
}

TEST_F(InputTest, LosingTheFocusLiftsTheFinger) {
  input::Press({1, 1});
  input::SetFocused(false);
  input::Release({1, 1});
  // The focus loss ends the stroke as cancelled, and the late release is dropped.
  EXPECT_EQ(Trace(3), "DC.");
}

TEST_F(InputTest, TheStageGrowsWithTheWindowAndThenGetsABorder) {
  const struct {
    Vec2 window, canvas;
    Rect stage;
  } cases[] = {{{320, 480}, {640, 960}, {0, 0, 320, 480}},
               {{1536, 2048}, {720, 960}, {0, 0, 1536, 2048}},
               {{1920, 960}, {720, 960}, {600, 0, 720, 960}},
               {{640, 1336}, {640, 1136}, {0, 100, 640, 1136}}};
  for (const auto& [window, canvas, stage] : cases) {
    screen::SetWindowSize(window);
    EXPECT_THAT(screen::canvasSize(), Near(canvas));
    EXPECT_EQ(screen::stage(), stage);
  }
}

}  // namespace
}  // namespace quillomar
