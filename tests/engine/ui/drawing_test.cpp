/*
 * Checks the user interface by reading the screen back: stacking, masks, ways to fit an image, and
 * text wrapping, alignment, typing and fonts. Image tests probe single points, while text tests
 * measure the area a colour covers, since exact glyph shapes don't matter. The expected positions
 * assume a screen of 640 by 960, whose middle is the canvas centre.
 */
#include "engine/core/app.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace quillomar {
namespace {

constexpr Color kRed{1, 0, 0, 1};

MATCHER_P(LooksLike, expected, "") {
  const Color off = arg - expected;
  return std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.05f;
}

class UiDrawing : public UiTest {
 protected:
  static Color Seen(int x, int y) { return graphics::ReadScreen().At(320 + x, 480 + y); }

  /// The screen rectangle around all pixels of a colour.
  static Rect Patch(Color color) {
    const Pixels screen = graphics::ReadScreen();
    // Starting inside out lets the first match set both corners. Each pixel's far edge is one
    // further, so a single pixel gives a size of 1. Matching is exact, which leaves out softened
    // glyph edges.
    Vec2 least(1e6f), most(-1e6f);
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (screen.At(x, y) != color) continue;
        least = glm::min(least, Vec2(x, y));
        most = glm::max(most, Vec2(x + 1, y + 1));
      }
    }
    return Rect::Between(least, most);
  }

  Ref<Text> AddText(std::string words, float width) {
    const Ref<Text> label = Object::Create("label", canvas)->Add<Text>(std::move(words), 40);
    label->object()->sizeDelta = {width, 400};
    label->color = kBlack;
    return label;
  }
};

TEST_F(UiDrawing, LaterGraphicsCoverEarlierOnesWithinTheirGroupsAndMasks) {
  AddBox(canvas, "back", {400, 400})->Get<Image>()->color = kBlack;
  const Ref<Object> window = AddBox(canvas, "window");
  // The window itself is invisible, yet it still masks its child and halves its alpha: red at 0.5
  // over black at x 40, nothing of it at x 60.
  window->Get<Image>()->color = kClear;
  window->Add<RectMask>();
  window->Add<AlphaGroup>()->alpha = 0.5f;
  AddBox(window, "inside", {300, 300})->Get<Image>()->color = kRed;
  AddBox(canvas, "after", {20, 20}, {150, 0});

  EXPECT_THAT(Seen(40, 0), LooksLike(Color{0.5f, 0, 0}));
  EXPECT_THAT(Seen(60, 0), LooksLike(kBlack));
  EXPECT_THAT(Seen(150, 0), LooksLike(kWhite));
}

TEST_F(UiDrawing, AnImageIsStretchedFittedSlicedOrFilled) {
  // Black, with a red middle third across.
  Pixels pixels = Pixels::Filled(30, 30, kBlack);
  // Index i * 4 is the red byte of pixel i, and i % 30 its column; columns 10 to 19 get 255.
  for (std::size_t i = 0; i < 900; ++i) pixels.rgba[i * 4] = i % 30 / 10 == 1 ? 255 : 0;
  const Ref<Image> image = AddBox(canvas, "image", {300, 90})->Get<Image>();
  image->sprite = Sprite::Whole(Texture::FromPixels(pixels));

  EXPECT_THAT(Seen(100, 0), LooksLike(kBlack));
  image->preserveAspect = true;
  // Kept square, the picture is 90 wide and ends at x 45, so the probe hits the bare background.
  EXPECT_THAT(Seen(100, 0), LooksLike(kWhite));
  image->preserveAspect = false;
  // The 10 pixel edges keep their size and the middle takes the rest, so red now reaches from -140
  // to 140.
  image->border = 10;
  EXPECT_THAT(Seen(100, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(145, 0), LooksLike(kBlack));
  // Filling runs from the left: 225 of 300 pixels end at x 75, between the two probes.
  image->fillAmount = 0.75f;
  EXPECT_THAT(Seen(70, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(80, 0), LooksLike(kWhite));
}

TEST_F(UiDrawing, TextWrapsBetweenWordsAndWithinOnesTooLongForALine) {
  const Ref<Text> label = AddText("Happy", 0);
  const float word = label->preferredWidth(), line = label->preferredHeight();
  // The box is now exactly as wide as the plain word. That is why the bold one, being wider, needs
  // a second line, while colour tags take no room.
  label->object()->sizeDelta.x = word;
  const std::pair<const char*, float> cases[] = {
      {"", 0},
      {"Happy", 1},
      {"Happy  Happy", 2},
      {"a\n\nb", 3},
      {"HappyHappy", 2},
      {"<color=#ff0000>Happy</color>", 1},
      {"<b>Happy</b>", 2},
      {"<size=80>a</size>", 2},
  };
  for (const auto& [text, lines] : cases) {
    label->text = text;
    EXPECT_FLOAT_EQ(label->preferredHeight(), lines * line) << text;
  }
}

TEST_F(UiDrawing, TextSitsWhereItIsAlignedInItsColoursOnAnyDisplay) {
  const Ref<Text> label = AddText("H<color=#ff0000>H</color>", 400);
  const Rect black = Patch(kBlack), red = Patch(kRed);
  EXPECT_NEAR((black.x + red.max().x) / 2, 320, 2);
  EXPECT_NEAR(red.center().y, 480, 3);
  EXPECT_GT(red.x, black.max().x);

  // Three times the usual size in both directions, so glyphs must grow by three as well. The
  // label's box, 400 wide and high around the middle, has its left edge at 120 and its top at 680
  // before scaling.
  screen::SetWindowSize({1920, 2880});
  Frames(1);
  EXPECT_NEAR(Patch(kRed).height, red.height * 3, 6);

  label->alignment = {0, 1};
  EXPECT_NEAR(Patch(kBlack).x / 3, 120, 8);
  EXPECT_NEAR(Patch(kBlack).max().y / 3, 670, 8);
}

TEST_F(UiDrawing, TypingNeverCutsALetterOrAMark) {
  const Ref<Text> label = AddText("", 400);
  // Complete tags take no typing time and are closed at each step, while the unfinished "<c" is
  // typed as ordinary letters. The accented letter is more than one byte in UTF-8 and must appear
  // whole.
  tween::Type(label, "é<b>ab</b><c", 1).Eased(Ease::Linear);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 61; ++frame) {
    Frames(1);
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
  }
  EXPECT_THAT(shown, testing::ElementsAre("", "é", "é<b>a</b>", "é<b>ab</b>", "é<b>ab</b><",
                                          "é<b>ab</b><c"));
}

TEST_F(UiDrawing, AMissingFontIsReportedOnce) {
  app::SetFolders(options.dataFolder, options.dataFolder);
  EXPECT_EQ(AddText("one <b>two</b>", 400)->preferredWidth(), 0);
  // Drawing needs the font again after measuring did, and bold text asks for it too, yet one error
  // is expected.
  graphics::ReadScreen();
  EXPECT_EQ(TakeError("andika.ttf"), 1);
}

}  // namespace
}  // namespace quillomar
