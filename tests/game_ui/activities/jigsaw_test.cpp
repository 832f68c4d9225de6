/*
 * Builds a jigsaw popup from one picture cut into strips and plays it to the end. A piece starts
 * at its home, flies to a scattered point, and is dragged back to a place that bears its name.
 * Piece, point and place are tied together by that name. The order in which the fixture hears
 * "last piece", "closed" and "solved" is the order in which the game finishes. One test follows
 * three pieces through all of this, the other leaves out the finished picture.
 */
#include "activity_test.h"
#include "engine/io/resources.h"
#include "scenes/common/dialog.h"

namespace quillomar {
namespace {

using Jigsaw = JigsawSecondPopController;
using testing::ElementsAre;

constexpr const char* kPicture = "home/cake_1";
constexpr Vec2 kPictureCenter{0, 170};

/// One of `count` upright strips of the picture. They are named backwards, as in "C", "B", "A".
void AddPiece(Ref<Jigsaw> jigsaw, int index, int count) {
  // With three pieces, index 0 is "C", 1 is "B" and 2 is "A".
  const std::string name(1, static_cast<char>('A' + count - 1 - index));
  const SpritePtr strip = resources::LoadSprite(kPicture);
  // The width must be cut first, since the next line counts in strips: the third of three starts
  // at two thirds of the picture.
  strip->rect.width /= static_cast<float>(count);
  strip->rect.x = strip->rect.width * static_cast<float>(index);
  // The strip's distance from the middle, in strips: -1, 0 and 1 for three pieces, and 0 for a
  // single one.
  const float column = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
  const Vec2 home = kPictureCenter + Vec2(column * strip->nativeSize().x, 0);

  // The minus sign scatters the pieces in reverse, so the leftmost strip lands on the right. The
  // points are also smaller and tilted, which a piece has to lose again when it is put in place.
  const Ref<Object> point = AddGroup(jigsaw->bottomPartsPoints, name, {-170 * column, -200, 0});
  point->localScale = Vec3(0.8f);
  point->SetLocalEulerAngles({0, 0, 15 * column});

  const Ref<Image> image = AddImage(jigsaw->topParts, name, "", home);
  image->sprite = strip;
  image->SetNativeSize();
  const Ref<UIDrag> drag = image->object()->Add<UIDrag>();
  drag->dragingParentNode = jigsaw->container;
  // A piece dropped away from its place glides back to where it was taken from.
  drag->releaseAutoBack = true;
  drag->backEffect = UIDrag::DragBackEffect::TweenPosition;
  const auto tool = image->object()->Add<CollisionTriggerTool>();
  // The piece's one target is the circle at its own home, so another piece's place does not count.
  tool->colliders = {AddGroup(jigsaw->topPartsPoints, name, {home, 0})->Add<CircleCollider>(60.f)};
  tool->dragDestroyTip = jigsaw->handTip;
  tool->onHoverCollisionsEvt.Bind([=] { jigsaw->OnPartHover(tool); });
}

Ref<Jigsaw> BuildJigsaw(int pieces) {
  const DialogFrame frame = AddDialogFrame("CakePopup", {600, 840});
  const Ref<Object> body = frame.container;
  const Ref<Jigsaw> jigsaw = frame.Add<Jigsaw>();
  jigsaw->doneImage = AddOrnament(body, "Done", kPicture, kPictureCenter);
  // The finished picture lies faintly under the pieces until the jigsaw is done.
  jigsaw->doneImage->color.a = 0.2f;
  jigsaw->topPartsPoints = AddGroup(body, "Places");
  jigsaw->bottomPartsPoints = AddGroup(body, "Points");
  jigsaw->topParts = AddGroup(body, "Pieces");
  jigsaw->handTip = AddOrnament(body, "Hand", "ui/hand")->object();
  jigsaw->handTip->SetActive(false);
  jigsaw->currentText = AddLabel(body, "Current", "0", 40, {40, 60}, {190, 350});
  AddLabel(body, "Of", "/", 40, {40, 60}, {218, 350});
  // Left empty: the popup itself fills in the number of pieces.
  jigsaw->totalText = AddLabel(body, "Total", "", 40, {40, 60}, {246, 350});
  jigsaw->doneParticle =
      AddEmitter(body, "Sparkle", {.sprites = {resources::LoadSprite("ui/star")}, .burst = 12});
  jigsaw->doneParticle->sortingOrder = 51;
  // `AddPiece` reads the groups and the hand, so these have to be set by now.
  for (int i = 0; i < pieces; ++i) AddPiece(jigsaw, i, pieces);
  return jigsaw;
}

class JigsawTest : public ActivityTest {
 protected:
  void OpenJigsaw(int pieces) {
    jigsaw = Open<Jigsaw>([=] { return BuildJigsaw(pieces)->object(); });
    // Two events of the popup itself. "solved" comes separately, through the message to the view.
    jigsaw->jigsawFinishedEvent.Bind([this] { heard.push_back("last piece"); });
    jigsaw->OnFinished.Bind([this] { heard.push_back("closed"); });
  }
  Ref<Object> Piece(const char* name) { return jigsaw->topParts->Find(name); }
  Ref<Object> Place(const char* name) { return jigsaw->topPartsPoints->Find(name); }
  void Carry(const char* piece, const char* place) { Drag(At(Piece(piece)), At(Place(place)), 40); }

  Ref<Jigsaw> jigsaw;
};

TEST_F(JigsawTest, PiecesFlyApartAndArePutBackOneByOne) {
  OpenJigsaw(3);
  jigsaw->maskLight = AddOrnament(jigsaw->container, "Glow", "ui/star", {-220, 340});
  EXPECT_EQ(jigsaw->totalText->text, "3");
  // No piece can be snatched before it has landed.
  Drag(At(Piece("B")), At(Piece("B")) + Vec2(20, 0), 5);
  Play(2.8f);
  EXPECT_THAT(sounds, testing::Contains("UI/puzzle"));
  const Vec3 scattered = jigsaw->bottomPartsPoints->Find("B")->position();
  EXPECT_THAT(Piece("B")->position(), Near(scattered));
  EXPECT_TRUE(jigsaw->handTip->activeSelf());

  // Far from its place, so the piece returns to its scattered point.
  Drag(At(Piece("B")), At(Vec3(2, 0, 0)), 40);
  Play(0.6f);
  EXPECT_THAT(Piece("B")->position(), Near(scattered));

  // The second goes in while the first still spins.
  Carry("C", "C");
  Carry("A", "A");
  Play(2.6f);
  EXPECT_EQ(jigsaw->currentText->text, "2");
  EXPECT_EQ(jigsaw->maskLight->color.a, 0);
  // A is already in, and a drag to another place must not move it.
  Carry("A", "B");
  EXPECT_THAT(Piece("A")->position(), Near(Place("A")->position()));
  EXPECT_THAT(Piece("A")->localScale, Near(Vec3(1)));
  // The angle may read as just under 360 instead of 0, so the turn between the two is compared.
  EXPECT_NEAR(ShortestTurn(0, Piece("A")->localEulerAngles().z), 0, 0.01f);

  Carry("B", "B");
  PlayUntil([&] { return !heard.empty(); });
  EXPECT_TRUE(scene::Find("BlockLayer2"));
  // They went in as C, A, B and were built as C, B, A, yet they end up in the order of their
  // names.
  EXPECT_THAT(jigsaw->topParts->children(), ElementsAre(Piece("A"), Piece("B"), Piece("C")));
  Play(1.4f);
  // The pieces fade out while the finished picture goes from 0.2 to full.
  EXPECT_EQ(Piece("A")->Get<Image>()->color.a, 0);
  EXPECT_EQ(jigsaw->doneImage->color.a, 1);

  // The reference turns false when the popup is destroyed. The blocker lasts until shortly after
  // that.
  PlayUntil([&] { return !jigsaw; });
  EXPECT_THAT(heard, ElementsAre("last piece", "closed", "solved"));
  Frames(2);
  EXPECT_FALSE(scene::Find("BlockLayer2"));
}

TEST_F(JigsawTest, WithoutTheFinishedPictureThePiecesStay) {
  OpenJigsaw(1);
  jigsaw->finishShowDoneImage = false;
  Play(2.4f);
  Carry("A", "A");
  // Looks at the pieces while the popup is closing, since they are gone once it is destroyed.
  PlayUntil([&] { return jigsaw->isClosing(); });
  EXPECT_EQ(Piece("A")->Get<Image>()->color.a, 1);
  EXPECT_EQ(jigsaw->doneImage->color.a, 0.2f);
  PlayUntil([&] { return !jigsaw; });
  EXPECT_THAT(heard, ElementsAre("last piece", "closed", "solved"));
}

}  // namespace
}  // namespace quillomar
