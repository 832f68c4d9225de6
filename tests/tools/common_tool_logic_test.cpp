/*
 * Rests a tool on targets to check the shared handlers that hook, comb, erase, display or animate
 * a part, fill the progress bar and call back at the end. AddPart builds the targets, OnStay binds
 * the handler and presses the icon, and RestOn brings it to a part, in that order. From then on
 * the tool's stay event calls the handler frame by frame, and the gradual ones do a small step per
 * call.
 */
#include "engine/animation/skeleton.h"
#include "scenes/scenes.h"
#include "shell/block_layer.h"
#include "shell/pages/game_page_manager.h"
#include "support/table_test.h"
#include "tools/common_tool_logic_manager.h"
#include "tools/progress_ears.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// A page that is only there for its sparkle.
class SparklePage : public GamePageManager {
 public:
  void Started() override {}
  void Init() override {}
};

class CommonToolLogicTest : public TableTest {
 protected:
  CommonToolLogicTest() {
    RegisterScenes();
    Object::Create("Page")->Add<SparklePage>();
    const Ref<UIDrag> drag = tool->object()->Add<UIDrag>();
    drag->backEffect = UIDrag::DragBackEffect::TweenPosition;
  }

  /// A part of a character, with the tool's target on it.
  Ref<Slot> AddPart(std::string name, Vec3 position) {
    const Ref<Object> part = AddGroup({}, name, position);
    AddSprite(part, name, "");
    const Ref<Object> target = AddGroup(part, "Target");
    AddGroup(target, "Arrow");
    // The collider goes straight into the tool's list, so parts are added before OnStay plays the
    // frame in which the tool starts.
    tool->colliders.push_back(target->Add<BoxCollider>(Vec2(1)));
    return part->Add<Slot>(std::vector<SpritePtr>(3));
  }

  /// Counts the frames of rest on a target in `calls`.
  void OnStay(Callback handler) {
    tool->onStayInCollisionsEvt.Bind([this, handler] {
      // Stays can come without a current target, and those are not counted. The count goes up
      // before the handler runs, so it includes the call at hand.
      if (tool->currentCollider()) ++calls;
      handler();
    });
    Frames(1);
    Press(At(tool));
  }

  /// The icon lags the finger, so a last nudge is what finds the target.
  void RestOn(ObjectOf part) {
    MoveTo(At(part));
    Frames(20);
    MoveTo(At(part) + Vec2(1, 0));
  }

  int sparkles() const { return static_cast<int>(std::ranges::count(sounds, "UI/shiny")); }

  Ref<Emitter> sparkle = AddEmitter({}, "tool_small", {});
  Ref<CollisionTriggerTool> tool = AddIcon(canvas, "Tool", {0, -300})->Add<CollisionTriggerTool>();
  Ref<CommonToolLogicManager> logic = CommonToolLogicManager::Instance();
  Ref<ProgressEars> bar = canvas->Add<ProgressEars>();
  Callback done = Note("done");
  int calls = 0;
};

TEST_F(CommonToolLogicTest, HookingTakesEachPartOffAtItsTenthCallAndThenGoesHome) {
  const auto burr = AddPart("Burr", {-1, 1, 0}), twig = AddPart("Twig", {1, 1, 0});
  OnStay([&] { logic->HandleHookTool(tool, done, 0.1f); });
  RestOn(burr);
  EXPECT_FALSE(burr->object()->Find("Target/Arrow")->activeSelf());
  Frames(20);
  // Ten steps of 0.1 finish the burr. More frames follow, but it is no longer a target, so the
  // count stands still. One part of two makes the bar 0.5, and the slot's index drops to -1.
  EXPECT_EQ(calls, 10);
  EXPECT_NEAR(bar->values.back(), 0.5, 1e-4);
  EXPECT_EQ(burr->displayIndex(), -1);
  EXPECT_EQ(burr->object()->childCount(), 2) << "the part and its falling copy";
  EXPECT_EQ(sparkles(), 0);

  RestOn(twig);
  PlayUntil([&] { return !diary.empty(); });
  EXPECT_EQ(burr->object()->childCount(), 1);
  EXPECT_THAT(tool->object()->position(), Near(Vec3(0, -3, 0)));
  EXPECT_THAT(sparkle->object()->position(), Near(Vec3(1, 1, 0)));
  EXPECT_EQ(sparkles(), 1);
  EXPECT_FALSE(bar->shown);

  // Another flight home must not call done a second time.
  tool->drager()->BackPosition();
  Play(1);
  EXPECT_EQ(TakeDiary(), "done");
}

TEST_F(CommonToolLogicTest, CombingTakesTwoHundredCallsThroughThePartsPictures) {
  const auto mane = AddPart("Mane", {0, 1, 0});
  OnStay([&] { logic->HandleCombHair(tool, done); });
  RestOn(mane);
  // 100 of 200 calls fill half the bar and have brought up the second of the three pictures.
  PlayUntil([&] { return calls == 100; });
  EXPECT_EQ(mane->displayIndex(), 1);
  EXPECT_NEAR(bar->values.back(), 0.5, 1e-4);
  Play(3);
  EXPECT_EQ(calls, 200);
  EXPECT_EQ(mane->color, kClear);
  EXPECT_EQ(TakeDiary(), "done");
}

TEST_F(CommonToolLogicTest, ErasingFinishesOnceThePartWouldBeFaint) {
  const auto mud = AddPart("Mud", {0, 1, 0});
  tool->drager()->backEffect = UIDrag::DragBackEffect::Immediately;
  OnStay([&] { logic->HandleEraseSlot(tool, done, 0.25f, false); });
  RestOn(mud);
  Frames(1);
  EXPECT_EQ(mud->color.a, 0.5f);
  Play(1);
  // Steps of 0.25 take the alpha down from 1. The bar divides what is gone by 0.7, so the third
  // step, which leaves 0.25, gives 0.75 / 0.7, past full, and finishes the part.
  EXPECT_THAT(bar->values,
              ElementsAre(FloatEq(0.25f / 0.7f), FloatEq(0.5f / 0.7f), FloatEq(0.75f / 0.7f)));
  EXPECT_FALSE(bar->shown);
  EXPECT_EQ(mud->color, kClear);
  EXPECT_TRUE(mud->object()->Find("Target"));
  EXPECT_EQ(TakeDiary(), "done");
}

TEST_F(CommonToolLogicTest, DisplayingHoldsTheAlphaAtOneAndKeepsTheColour) {
  const auto blush = AddPart("Blush", {0, 1, 0});
  blush->color = kGrey.WithAlpha(0.95f);
  OnStay([&] { logic->HandleDisplaySlot(tool, done, 0.1f, true); });
  RestOn(blush);
  Play(1);
  // 0.95 + 0.1 would pass 1, so a single call completes the part with its alpha held at 1.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(blush->color, kGrey);
  EXPECT_EQ(bar->key, "ToolTarget");
  EXPECT_FALSE(blush->object()->Find("Target"));
  EXPECT_EQ(TakeDiary(), "done");
}

TEST_F(CommonToolLogicTest, AnAnimatedToolPutsItsTipOnTheTargetAndLeavesOtherBlockersAlone) {
  const auto tooth = AddPart("Tooth", {1, 1, 0});
  const auto brush = AddGroup(tool->object(), "Brush", {20, 20, 0})->Add<Skeleton>();
  brush->clips = {{"scrub", 1, false, {}}, {"idle", 1, true, {}}};
  // The brush, not the icon that it hangs from, is the point that has to land on the target.
  tool->drager()->triggerPos = brush->object();
  tool->onHoverCollisionsEvt.Bind([&] {
    // This layer is shown first, so it is the front one of the two, and the handler may take away
    // only its own.
    BlockLayer::Show("BlockLayer2");
    logic->HandleMoveToTargetAndPlayAnimation(tool, done, "scrub", "idle");
  });
  OnStay([] {});
  RestOn(tooth);
  ASSERT_EQ(BlockLayer::blocks.size(), 2);
  const Ref<BlockLayer> theirs = BlockLayer::blocks.front();

  PlayUntil([&] { return brush->clipName() == "scrub"; });
  EXPECT_THAT(brush->object()->position(), Near(Vec3(1, 1, 0)));
  PlayUntil([&] { return !diary.empty(); });
  EXPECT_EQ(brush->clipName(), "idle");
  EXPECT_EQ(sparkles(), 1);
  EXPECT_THAT(BlockLayer::blocks, ElementsAre(theirs));
}

TEST_F(CommonToolLogicTest, ASecondManagerGivesWayToTheFirst) {
  const Ref<Object> second = Object::Create("Second");
  second->Add<CommonToolLogicManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(CommonToolLogicManager::Instance(), logic);
  EXPECT_EQ(logic->name(), "[CommonToolLogicManager]");
}

TEST_F(CommonToolLogicTest, WithoutACurrentTargetNothingHappens) {
  logic->HandleHookTool(tool, done, 1);
  logic->HandleCombHair(tool, done);
  logic->HandleEraseSlot(tool, done, 1, true);
  logic->HandleDisplaySlot(tool, done, 1, true);
  logic->HandleMoveToTarget(tool, done, 0, {});
  logic->HandleMoveToTargetAndPlayAnimation(tool, done, "scrub", "idle");
  Play(1);
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_FALSE(bar->shown);
  // A handler that switched dragging off before it looked for a target would leave the tool stuck.
  EXPECT_TRUE(tool->drager()->canDrag());
}

}  // namespace
}  // namespace quillomar
