/*
 * Checks tools that are sprites in the world, dragged over colliders, foam or canvases. MakeTool
 * turns a thing into a tool with a drag that flies home, and the tests then press, slide and
 * release it. Sprite, sound and helper objects are compared at each stage, since a tool changes
 * them when lifted and must restore them afterwards. Some tools finish in mid-drag and go home
 * while the finger is still down.
 */
#include "shell/audio/audio_manager.h"
#include "tools/foam/foam_test.h"
#include "tools/painting/painting_test.h"
#include "tools/sprite_tools/sprite_collision_trigger_tool.h"
#include "tools/sprite_tools/sprite_drag_tool.h"
#include "tools/sprite_tools/sprite_foam_clean_tool.h"
#include "tools/sprite_tools/sprite_scribble_tool.h"

namespace quillomar {
namespace {

constexpr char kHum[] = "UI/shiny";

bool Humming() { return static_cast<bool>(AudioManager::Instance()->GetMusicByPath(kHum)); }
// Each call makes a new sprite, so comparing two of them tells which one is worn although they
// look alike.
SpritePtr Blank() { return Sprite::Whole(Texture::FromPixels(Pixels::Filled(2, 2, kClear))); }
SpritePtr ShownBy(ObjectOf tool) { return tool->Get<SpriteRenderer>()->sprite; }

/// Makes a tool of a thing, which flies home when it is let go.
template <class Tool>
Ref<Tool> MakeTool(ObjectOf thing) {
  // The tool has a layer of its own, so the ray for what lies under it, limited to the default
  // layer, does not hit the tool itself.
  thing->layer = LayerNamed("Tools");
  thing->Get<SpriteRenderer>()->sprite = Blank();
  const Ref<Tool> tool = thing->Add<Tool>();
  const Ref<SpriteDrag> drag = thing->Add<SpriteDrag>();
  drag->dropRayCastMask = MaskOf("Default");
  drag->releaseAutoBack = true;
  // The flight home takes time, which lets the tests tell letting go from having arrived.
  drag->backEffect = SpriteDrag::DragBackEffect::TweenPosition;
  return tool;
}

using SpriteToolsTest = FoamTest;

TEST_F(SpriteToolsTest, OnlyTheTopmostColliderIsHoveredAndOnceUntilTheToolIsBack) {
  const auto jug = MakeTool<SpriteCollisionTriggerTool>(AddThing("Jug", {0, -3, 0}));
  // The lid lies nearer to the camera than the bowl and covers it.
  const auto bowl = AddThing("Bowl"), lid = AddThing("Lid", {0, 0, -1});
  jug->cols = {bowl};
  jug->sendHoverOnce = true;
  jug->shadow = AddGroup({}, "Shadow");
  jug->usedSprite = Blank();
  jug->draggingSoundPath = kHum;
  jug->onHover.Bind([&] { diary.push_back(jug->hoverCollider2D()->name()); });
  Frames(1);
  // Colliders listed in cols are enabled for the drag alone; they are off before it and again
  // after the release.
  EXPECT_FALSE(bowl->enabled());

  Press(At(jug));
  SlideTo(At(Vec3(0, 3, 0)), 60);
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_EQ(ShownBy(jug), jug->usedSprite);
  EXPECT_TRUE(Humming());
  // With the lid gone the way back crosses the bowl, which is reported once although the jug stays
  // over it for several frames.
  lid->SetEnabled(false);
  SlideTo(At(Vec3(0, -2, 0)), 60);
  Release();
  EXPECT_EQ(TakeDiary(), "Bowl");
  EXPECT_EQ(ShownBy(jug), jug->defaultSprite());
  EXPECT_FALSE(Humming() || bowl->enabled() || jug->shadow->activeSelf());

  Play(1);
  // The shadow returns when the jug is home, not when it is let go. Arrival also allows the next
  // hover to be reported.
  EXPECT_TRUE(jug->shadow->activeSelf());
  DragUpAcross(jug);
  EXPECT_EQ(TakeDiary(), "Bowl");
}

TEST_F(SpriteToolsTest, ADragToolKeepsToItsZoneAndTellsOnlyOfRealMoves) {
  const auto spoon = MakeTool<SpriteDragTool>(AddThing("Spoon"));
  spoon->dragZone = AddGroup({}, "Zone", {0, 0, 1})->Add<BoxCollider>(Vec2(2));
  spoon->usedSprite = Blank();
  spoon->draggingSoundPath = kHum;
  spoon->onDragMove.Bind(Note("move"));
  Frames(1);
  Press(At(spoon));
  // This is one pixel a frame, too little to count as a move.
  SlideTo(At(spoon) + Vec2(30, 0), 30);
  EXPECT_EQ(TakeDiary(), "");
  SlideTo(At(Vec3(3, -4, 0)));
  EXPECT_NE(TakeDiary(), "");
  // The zone reaches one unit from the origin, so the target (3, -4) is held at its corner. Depth
  // stays that of the spoon, not that of the zone.
  EXPECT_THAT(spoon->object()->position(), Near(Vec3(1, -1, 0)));

  // Switching the tool off in mid-drag must end the sound and the used look, as no release does it
  // here.
  spoon->SetEnabled(false);
  EXPECT_FALSE(Humming());
  EXPECT_NE(ShownBy(spoon), spoon->usedSprite);
}

TEST_F(SpriteToolsTest, AToolGetsBackTheLookItHadEvenIfThatWasNone) {
  const auto wand = MakeTool<SpriteCollisionTriggerTool>(AddThing("Wand", {0, -3, 0}));
  const auto spoon = MakeTool<SpriteDragTool>(AddThing("Spoon", {2, -3, 0}));
  wand->usedSprite = spoon->usedSprite = Blank();
  // The sprite is removed before the first frame, so the look to be restored is an empty one.
  wand->object()->Get<SpriteRenderer>()->sprite = nullptr;
  Frames(1);
  DragUpAcross(wand);
  EXPECT_FALSE(ShownBy(wand));

  // The look changes after setup, so going back to the sprite from MakeTool would be wrong.
  const SpritePtr floury = spoon->object()->Get<SpriteRenderer>()->sprite = Blank();
  spoon->SetEnabled(false);
  spoon->SetEnabled(true);
  DragUpAcross(spoon);
  EXPECT_EQ(ShownBy(spoon), floury);
}

TEST_F(SpriteToolsTest, SoapAndShowerLeaveTheHandWhenDoneAndCompleteAtHome) {
  const auto soap = MakeTool<SpriteFoamTool>(AddThing("Soap", {0, -3, 0}));
  const auto shower = MakeTool<SpriteFoamCleanTool>(AddThing("Shower", {0, -4.2f, 0}));
  GiveColumnTo(*soap);
  float progress = 0;
  soap->onProgress = [&](float value) { progress = value; };
  soap->onComplete = [&] {
    // The exact comparison makes sure that completion is told after the flight home, not on the
    // way.
    diary.push_back(soap->object()->position().y == -3 ? "soaped" : "early");
  };
  soap->dragingToolSoundPath = kHum;
  shower->foamTool = soap;
  shower->onComplete = Note("clean");
  Frames(1);

  Press(At(soap));
  SlideTo(At(Vec3(0, 3, 0)), 120);
  // The finger is still down here, so the soap left the hand by itself.
  EXPECT_EQ(TakeDiary(), "soaped");
  EXPECT_EQ(soap->foamCount(), 9);
  EXPECT_FLOAT_EQ(progress, 0.9f);
  EXPECT_FALSE(Humming());
  Release();

  shower->maxY = -0.1f;
  DragUpAcross(shower);
  Play(1);
  // The shower reports through the soap's onProgress: with three of ten places left, 0.7 is clean.
  EXPECT_FLOAT_EQ(progress, 0.7f) << "three places are out of its reach";
  shower->maxY = 3;
  DragUpAcross(shower);
  Play(1);
  EXPECT_EQ(TakeDiary(), "clean");
  EXPECT_EQ(blobs->childCount(), 0);
  EXPECT_FALSE(shower->object()->Get<Collider>());

  // Init with the same data makes the soap ready for another round.
  soap->Init(soap->checkData);
  DragUpAcross(soap);
  EXPECT_EQ(TakeDiary(), "soaped");
}

using SpriteScribbleToolTest = PaintingTest;

TEST_F(SpriteScribbleToolTest, IsDoneOnlyWhenEveryCanvasIsCovered) {
  const auto first = painter;
  first->Init();
  AddChecker({{0, 0}});
  // AddChecker uses the current painter, so the member is switched to put the second checker on
  // the second canvas.
  painter = AddGroup({}, "Second")->Add<RenderTexturePainter>();
  painter->penTex = first->penTex;
  AddChecker({{0, 0}, {1, 0}});
  const auto crayon = MakeTool<SpriteScribbleTool>(AddThing("Crayon", {0, -3, 0}));
  crayon->painters = {first, painter};
  float progress = 0;
  crayon->onProgress = [&](float value) { progress = value; };
  crayon->onComplete = Note("complete");
  Frames(1);

  Press(At(crayon));
  SlideTo(On(0, 2), 60);
  EXPECT_THAT(Seen(0, 0.5f), Shows(kRed));
  // The first canvas is fully covered and the second by half, which averages 0.75; the reported
  // value is 0.1 higher.
  EXPECT_FLOAT_EQ(progress, 0.1f + 0.75f);
  EXPECT_EQ(TakeDiary(), "");
  // The way from (0, 2) to (2, -2) passes through (1, 0), the last open point, and the crayon then
  // flies home before any release.
  SlideTo(On(2, -2), 120);
  EXPECT_EQ(TakeDiary(), "complete");
  EXPECT_THAT(crayon->object()->position(), Near(Vec3(0, -3, 0)));
}

}  // namespace
}  // namespace quillomar
