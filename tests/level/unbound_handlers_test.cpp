// Handlers, and branches of handlers, that the scene does not use. Each test binds them itself.

#include "engine/animation/skeleton.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/party_table_test.h"
#include "scenes/common/props.h"
#include "scenes/common/tool_icons.h"
#include "shell/loading/loading.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;

class UnboundHandlersTest : public PartyTableTest {
 protected:
  /// An icon of the bar with that index, as far as the handlers read it.
  static Ref<Object> IconIn(int bar, int choice) {
    // Bars are named from one but indexed from zero, so index 10 becomes Bar_11. Choices are
    // already counted from one.
    return AddGroup(AddGroup({}, "Bar_" + std::to_string(bar + 1)),
                    "Icon_" + std::to_string(choice));
  }

  /// A tool in the upper left, with a child that is hidden and a target to its right.
  Ref<CollisionTriggerTool> AddTool() {
    const Ref<Object> canvas = ui()->object();
    const Ref<Object> icon = AddImage(canvas, "Ladle", "cake/spoon_1", {-150, 200})->object();
    AddGroup(icon, "Blob")->SetActive(false);
    AddHomingDrag(icon, canvas, 0.5f);
    // The trigger watches a single target, a circle of radius 0.5 around kTarget.
    return AddTrigger(icon, {AddGroup({}, "Pot", kTarget)->Add<CircleCollider>(0.5f)});
  }

  static constexpr Vec3 kTarget{1.5f, 2, 0};
};

TEST_F(UnboundHandlersTest, AddCreamTurnsASpoonIntoAPenAndPointsItAtTheStand) {
  OpenFrostingBar(4);
  const Ref<CollisionTriggerTool> dip = AddTool();
  const Ref<Object> ladle = dip->object();
  const Vec3 home = ladle->position();
  const Ref<ScribbleTool> pen = ladle->Add<ScribbleTool>();
  pen->painterCanvas = view->decPaintTarget.front();
  // The pen starts switched off, so finding it enabled later is the work of AddCream.
  pen->SetEnabled(false);
  dip->onHoverCollisionsEvt.Bind([&] { view->AddCream(dip); });

  player.Press(ladle);
  player.SlideTo(At(kTarget));
  // The fat cake has a stand of its own, and that is where the hand has to go.
  PlayUntilHandIsOn(view->tableFat);
  EXPECT_THAT(ladle->position(), Near(home)) << "though the finger is still down";
  EXPECT_TRUE(ladle->Get<UIDrag>()->canDrag());
  // The dipping trigger is gone afterwards, so the spoon cannot be dipped again, while dragging
  // stays allowed for the pen.
  EXPECT_FALSE(dip);
  EXPECT_TRUE(pen->enabled());
  EXPECT_TRUE(ladle->child(0)->activeSelf());
}

TEST_F(UnboundHandlersTest, ABowlOfNoKnownNamePoursNothingAndGoesHomeAfterASecond) {
  Open("horse_1");
  const Ref<CollisionTriggerTool> bowl = AddTool();
  const Vec3 home = bowl->object()->position();
  bowl->onHoverCollisionsEvt.Bind([&] { view->PutEggAndButterIn(bowl); });

  player.Drag(bowl, At(kTarget));
  Play(0.5f);
  EXPECT_EQ(Heard("Vo/pour_batter"), 1);
  EXPECT_EQ(Heard("UI/shiny"), 0);
  // Half a second in, the tool is still over at the target and no stream shows. The closing sound
  // and the way home come only later.
  EXPECT_GT(bowl->object()->position().x, 0);
  EXPECT_EQ(SpriteOf(view->huhu)->color.a, 0);
  Play(1.5f);
  EXPECT_EQ(Heard("UI/shiny"), 1);
  EXPECT_THAT(bowl->object()->position(), Near(home));
}

TEST_F(UnboundHandlersTest, PaintPreTakesThePaintingHintAwayAndPaintOutLeavesIt) {
  OpenFrostingBar(1);
  Pick(player, 1);
  // PaintOut has to be tried first, because PaintPre removes the hint that PaintOut is expected to
  // leave.
  view->PaintOut();
  EXPECT_TRUE(ui()->handTip->activeSelf());
  view->PaintPre();
  EXPECT_FALSE(ui()->handTip->activeSelf());
}

TEST_F(UnboundHandlersTest, DecorationsInTheFrostingBarsLeadOnAndTheFirstPlacesTheHorse) {
  OpenFrostingBar(1);
  // Entries that resize adds all refer to the horse, which gives the bars before the stickers
  // something to decorate.
  view->decTarget.resize(bars::kFirstStickers, view->dec1Horse);
  const Ref<Object> horse = view->dec1Horse->object();
  for (const int choice : {8, 9, 10}) {
    view->ChangeChoose(IconIn(10, choice));
    // Choices count from one and frames from zero, so choice 8 shows frame 7. It alone is
    // mirrored, by a scale of -1, and stands further left than the other two.
    EXPECT_EQ(view->dec1Horse->displayIndex, choice - 1);
    EXPECT_THAT(horse->localPosition(),
                Near(choice == 8 ? Vec3(-1.04f, 0.11f, 0) : Vec3(-0.32f, 0, 0)));
    EXPECT_EQ(horse->localScale.x, choice == 8 ? -1 : 1);
  }

  for (const int bar : {10, 11, 12, 13}) {
    view->ChangeChoose(IconIn(bar, 1));
    // Of these four bars only index 12 shows the forward button, yet Next leads to the following
    // bar from each of them.
    EXPECT_EQ(view->forwardButton->activeSelf(), bar == 12) << bar;
    TapNext(player);
    WaitForBar(player, bar + 1);
  }
  view->ChangeChoose(IconIn(12, 1));
  // Choosing in bar 12 again makes the back button lead to 11, although bar 14 was open a moment
  // ago.
  TapBack(player);
  WaitForBar(player, 11);
}

TEST_F(UnboundHandlersTest, WingsOnTheFatCakeHaveNoBarToGoBackToAndAVoiceOfTheirOwn) {
  OpenFrostingBar(4);
  view->ChangeWing(IconIn(bars::kWings, 3));
  TapBack(player);
  Play(3);
  // The result -1 stands for no open bar, even after time for one to appear.
  EXPECT_EQ(OpenBar(), -1);

  view->ChangeWing(IconIn(bars::kWings, 4));
  EXPECT_EQ(view->wing2->displayIndex(), 3);
  TapNext(player);
  Frames(1);
  // Both voices are heard once, though wings were chosen twice, as only the second choice was
  // confirmed with Next.
  EXPECT_EQ(Heard("Vo/wing"), 1);
  EXPECT_EQ(Heard("Vo/16"), 1);
}

TEST_F(UnboundHandlersTest, OnlyTheGameDoneHookEndsTheLevel) {
  Open("horse_1");
  view->OnAllToolsDone();
  // The wait gives a journey time to begin, so its absence means something. The same three seconds
  // are the limit for the other hook.
  Play(3);
  EXPECT_FALSE(Loading::current);
  view->OnGameDone();
  PlayUntil([] { return static_cast<bool>(Loading::current); }, 3);
  EXPECT_EQ(prefs::GetInt("lv_complete_count"), 1);
}

}  // namespace
}  // namespace quillomar::Level1
