/*
 * Checks the helpers that set tools up: one deals the scene's colliders out to tools by name, one
 * carries colliders from an old model over to its replacement, and a rope hangs from a dragged
 * point and is drawn as a line. Setup steps are called directly, and for the tool targets once
 * more through flags that take effect in a later frame.
 */
#include "engine/physics/rigid_body.h"
#include "interaction/test.h"  // It and the markers do nothing, but must compile.
#include "tools/authoring/draw_position.h"
#include "tools/authoring/line_renderer_test.h"
#include "tools/authoring/markers.h"
#include "tools/authoring/target_collider_transfer.h"
#include "tools/authoring/tool_sound_setting.h"
#include "tools/authoring/tool_target_generator.h"
#include "tools/authoring/tool_target_setting.h"
#include "tools/collision_trigger_tool.h"
#include "tools/painting/painting_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::Pair;

using AuthoringTest = PaintingTest;

TEST_F(AuthoringTest, ToolsGetTheTargetsWhoseNamesContainTheirs) {
  const auto comb = AddIcon(canvas, "Comb", {0, -300})->Add<CollisionTriggerTool>();
  const auto soap = AddIcon(canvas, "Soap", {200, -300})->Add<CollisionTriggerTool>();
  for (const auto& tool : {comb, soap}) {
    tool->object()->Add<UIDrag>();
    tool->startDragVoicePath = "Vo/6";
  }
  const auto hair = AddThing("Hair"), longHair = AddThing("LongHair", {2, 2, 0});
  AddThing("Mud", {-2, 2, 0});
  AddThing("Mud", {-2, 3, 0});
  AddThing("HiddenHair")->object()->SetActive(false);
  const Ref<Object> arrow = AddGroup(longHair->object(), "Arrow");

  const auto setting = Object::Create("Setting")->Add<ToolTargetSetting>();
  setting->StartCheck();
  // The inactive HiddenHair is left out, and the two objects named Mud share one entry.
  EXPECT_THAT(setting->toolTarget,
              ElementsAre(Pair("Hair", 0), Pair("LongHair", 0), Pair("Mud", 1)));
  // at() throws for an entry that does not exist, so StartCheck has to run before the names are
  // written here.
  setting->toolTargetNames.at(0) = "Hair";
  setting->StartSetupToolTarget();
  // LongHair matches because it contains Hair, and its Arrow child becomes the comb's tip. The
  // comb loses its voice path, while the soap, which has no name entered yet, keeps its own.
  EXPECT_THAT(comb->colliders, ElementsAre(hair, longHair));
  EXPECT_THAT(comb->draggingTips, ElementsAre(arrow));
  EXPECT_EQ(comb->startDragVoicePath, "");
  EXPECT_EQ(soap->startDragVoicePath, "Vo/6");

  Frames(1);
  Drag(At(comb), At(Vec3(0, 1, 0)), 60);
  EXPECT_EQ(comb->currentCollider(), Ref<Collider>(hair));

  setting->toolTargetNames.at(1) = "Mud";
  setting->startCheck = setting->startSetupToolsTarget = true;
  Frames(2);
  EXPECT_EQ(soap->colliders.size(), 2);
  // One message comes from the direct call and one from the flags, so two frames with the flags
  // set must not run the setup twice.
  EXPECT_EQ(CountLogged("Target设置完成!"), 2);
}

TEST_F(AuthoringTest, CollidersMoveToTheSamePathOfTheNewVersion) {
  const auto transfer = canvas->Add<TargetColliderTransfer>();
  const auto source = transfer->source = AddThing("Pony", {1, 2, 0})->object();
  const auto target = transfer->target = AddGroup({}, "Pony");
  const auto addCollider = [](Ref<Object> parent, const char* name) {
    return AddGroup(parent, name, {1, 0, 0})->Add<CircleCollider>()->object();
  };
  const Ref<Object> belly = addCollider(source, "Belly");
  const Ref<Object> tip = addCollider(AddGroup(AddGroup(source, "Head"), "Ear"), "Tip");
  const Ref<Object> knot = addCollider(AddGroup(source, "Tail"), "Knot");
  const Ref<Object> newEar = AddGroup(AddGroup(target, "Head"), "Ear");

  transfer->StartSet();
  EXPECT_FALSE(source->parent()) << "its own collider has nowhere to go";
  EXPECT_EQ(belly->parent(), target);
  // Under the source at (1, 2) the belly stood at (2, 2) in the world, so an unchanged (1, 0)
  // shows that the local place is kept.
  EXPECT_THAT(belly->localPosition(), Near(Vec3(1, 0, 0)));
  EXPECT_EQ(tip->parent(), newEar);
  // The new version has no Tail, so the knot stays behind under the source, which is renamed with
  // _old.
  EXPECT_EQ(knot->Describe(), "Pony_old/Tail/Knot");
  EXPECT_EQ(CountLogged("未找到: Tail"), 1);
}

TEST_F(AuthoringTest, SettingsNameTheirObjects) {
  const std::map<std::string, Ref<Component>> settings{
      {"[ToolTargetSetting]", Object::Create("")->Add<ToolTargetSetting>()},
      {"[TargetColliderTransfer]", Object::Create("")->Add<TargetColliderTransfer>()},
      {"[ToolSoundSetting]", Object::Create("")->Add<ToolSoundSetting>()},
      {"[ToolTargetGenerator]", Object::Create("")->Add<ToolTargetGenerator>()}};
  Frames(1);
  for (const auto& [name, setting] : settings) EXPECT_EQ(setting->name(), name);
}

TEST_F(AuthoringTest, ARopeHangsFromThePointerAndIsDrawnThroughItsLinks) {
  const auto line = Object::Create("Rope")->Add<LineRenderer>();
  line->points = {{0, 2, 0}, {0, 1, 0}, {0, 0, 0}};
  line->color = kRed;
  line->width = 0.2f;
  const auto rope = line->object()->Add<LineRendererTest>();
  rope->control = Object::Create("Finger")->Add<DrawPosition>()->object();
  rope->setupRope = true;
  Press(On(0, 2));
  ASSERT_EQ(rope->object()->childCount(), 3);
  // The links hang one unit apart, so an anchor one unit up puts a link's pivot at the place of
  // the link above it.
  for (const auto& hinge : rope->object()->GetAllInChildren<HingeJoint>()) hinge->anchor = {0, 1};
  Play(1);
  // A width of 0.2 reaches 0.1 to either side of x = 0, so 0.08 lies on the rope and 0.12 beside
  // it.
  EXPECT_THAT(Seen(0.08f, 0.5f), Shows(kRed));
  EXPECT_THAT(Seen(0.12f, 0.5f), Shows(kTable));

  SlideTo(On(2, 3), 60);
  Frames(2);
  EXPECT_THAT(Vec2(line->points[0]), Near(Vec2(2, 3)));
  // The links must stay a unit apart while they swing. The lower piece has to come along past x =
  // 1, and nothing may stay drawn at its old place.
  EXPECT_NEAR(glm::distance(line->points[1], line->points[2]), 1, 0.05);
  const Vec3 middle = Lerp(line->points[1], line->points[2], 0.5f);
  EXPECT_GT(middle.x, 1);
  EXPECT_THAT(Seen(middle.x, middle.y), Shows(kRed));
  EXPECT_THAT(Seen(0, 0.5f), Shows(kTable));
}

}  // namespace
}  // namespace quillomar
