/*
 * Checks the stacking of the cake layers with cream between them, and then the painting of
 * frosting. Plating is judged by the opacity of sprites and the place of the hand tip. Frosting is
 * judged by pixels read from the screen and by the measured coverage, so the colours of the bare
 * cake must be sampled before the first stroke.
 */
#include "engine/render/graphics.h"
#include "level/party_table_test.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;

using PlatingTest = PartyTableTest;

TEST_F(PlatingTest, EachHandTipPointsAtTheCreamJustLaid) {
  BakeLayers(3);
  for (const int number : {1, 2}) {
    PlaceLayer(player, number);
    DipSpoon(player, number);
    // Each gap has its own cream object: the first lies under IceCream, the second under
    // IceCream1.
    const Ref<Object> blob = (number == 1 ? view->IceCream : view->IceCream1)->child(0);
    EXPECT_TRUE(blob->activeInHierarchy());
    PlayUntilHandIsOn(blob);
    SmoothCream(player, number);
    // The way of the next layer leads to the lower cream both times.
    PlayUntilHandIsOn(view->IceCream->child(number - 1));
  }
}

TEST_F(PlatingTest, TheNextLayerWaitsForTheCreamWhichCanBeSmoothedInTwoGoes) {
  BakeLayers(2);
  PlaceLayer(player, 1);
  DipSpoon(player, 1);
  const Ref<Object> spoon = WaitForTurn(player, "CreamSpoon_1");
  const Ref<SpriteRenderer> smoothed = SpriteOf(view->IceCream->child(1));
  player.Press(spoon);
  player.SlideTo(At(view->IceCream->child(0)));
  // Holding still for this long smooths about half of the cream.
  player.Wait(1.5f);
  player.Release();
  const float halfway = smoothed->color.a;
  EXPECT_NEAR(halfway, 0.5f, 0.1f);

  // The second layer is offered too early and must stay invisible, without disturbing the
  // half-smoothed cream.
  player.Drag(scene::Find("BakedLayer_2"), At(view->cake->child(1)));
  EXPECT_EQ(SpriteOf(view->cake->child(1))->color.a, 0);
  EXPECT_EQ(smoothed->color.a, halfway);

  SmoothCream(player, 1);
  PlaceLayer(player, 2);
  EXPECT_EQ(SpriteOf(view->cake->child(1))->color.a, 1);
  EXPECT_TRUE(ui()->btnNext->activeSelf());
}

class FrostingTest : public PartyTableTest {
 protected:
  Ref<Object> canvas() const { return view->decPaintTarget.front()->object(); }
  float Coverage() const { return canvas()->Get<PaintCompleteChecker>()->Progress(); }
  // Goes from the canvas's own coordinates to a point on the screen, so the tests can name places
  // on the cake wherever it stands.
  Vec2 OnCanvas(float x, float y) const { return At(canvas()->TransformPoint({x, y, 0})); }

  static Color ColorAt(Vec2 point) {
    return graphics::ReadScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
  }
};

TEST_F(FrostingTest, FrostingAppearsUnderTheFingerAndOnlyOnTheCake) {
  OpenFrostingBar(2);
  const Vec2 onPath = OnCanvas(0, 0.5f), offPath = OnCanvas(0, -1.2f);
  // On the canvas, but beside the narrow upper tier.
  const Vec2 besideCake = OnCanvas(1.42f, 0.5f);
  const Color sponge = ColorAt(onPath), lowerSponge = ColorAt(offPath), sky = ColorAt(besideCake);
  const auto stroke = [&] {
    // The stroke runs at height 0.5 from -1 to 1.5. It crosses the points at 0 and 1.42 but stays
    // well away from the one at height -1.2.
    Drag(OnCanvas(-1, 0.5f), OnCanvas(1.5f, 0.5f));
    Play(2);
  };

  stroke();
  EXPECT_EQ(ColorAt(onPath), sponge) << "no pattern is chosen yet";

  Pick(player, 1);
  stroke();
  EXPECT_NE(ColorAt(onPath), sponge);
  EXPECT_EQ(ColorAt(offPath), lowerSponge);
  EXPECT_EQ(ColorAt(besideCake), sky);
  // One stroke covers too little of the cake to count as finished.
  EXPECT_FALSE(ui()->btnNext->activeSelf());

  Pick(player, bars::kRemoveIcon);
  // With the pattern removed, the same stroke must leave no paint again.
  stroke();
  EXPECT_EQ(ColorAt(onPath), sponge);
  EXPECT_EQ(Coverage(), 0);
}

TEST_F(FrostingTest, ASecondPatternStartsCleanWithNoLineFromTheLastStroke) {
  OpenFrostingBar(1);
  Pick(player, 1);
  Scribble(player);
  EXPECT_TRUE(ui()->btnNext->activeSelf());
  EXPECT_FALSE(view->cake->activeSelf());

  // Not by a tap, whose release would end the old stroke by itself.
  view->ChangeCake(IconOf(2));
  // Had the end of the old stroke been remembered, this press would draw a line from there and the
  // coverage would rise above zero.
  Press(OnCanvas(0, 1));
  Frames(3);
  Release();
  EXPECT_EQ(Coverage(), 0);
  EXPECT_FALSE(ui()->btnNext->activeSelf());
  EXPECT_TRUE(view->cake->activeSelf());

  Scribble(player);
  EXPECT_EQ(view->decPaintTarget.front()->sourceTexture()->name, "cake_2.png");
  EXPECT_EQ(Heard("Vo/14"), 2);
}

}  // namespace
}  // namespace quillomar::Level1
