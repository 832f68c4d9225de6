#include "engine/ui/button.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

/// The blob of colour spreads as the swirl under it appears, so it is not seen before the drop.
class SpreadsWith : public Component {
 public:
  explicit SpreadsWith(Ref<SpriteRenderer> swirl) : m_swirl(swirl) {}
  void LateTick() override { object()->localScale = Vec3(m_swirl->color.a * 1.1f); }

 private:
  Ref<SpriteRenderer> m_swirl;
};

void AddBottle(Ref<GameViewController> view, int colour) {
  const std::string number = std::to_string(colour);
  const Ref<Image> picture =
      AddImage(view->waterColor, "Bottle_" + number, "kitchen/bottle_" + number, {-510, -415});
  const Ref<Object> bottle = picture->object();
  picture->preserveAspect = true;
  bottle->sizeDelta.x = 88;

  const Ref<Object> atRest = AddGroup(bottle, "AtRest");
  AddOrnament(atRest, "Cap", "kitchen/bottle_cap", {0, 65});
  AddShadow(atRest, 86, -75);

  const Ref<Button> button = bottle->Add<Button>();
  button->SetEnabled(false);
  button->onClick.Bind([=] { view->ChangeBakeColorAndBowlColor(bottle); });
}

}  // namespace

void AddColours(const Kitchen& kitchen) {
  const Ref<GameViewController> view = kitchen.view;
  // Placed so that the row is centred at the front, and a tipped bottle is above the bowl.
  view->waterColor = AddGroup(kitchen.icons, "Bottles", {105, 65, 0});
  for (int colour = 1; colour <= kColourCount; ++colour) AddBottle(view, colour);

  // The drop falls 0.67 in its parent, which is scaled to make that the way from bottle to batter.
  const Ref<Object> fall = AddGroup(kitchen.counter, "DropFall", {0.8f, 0.7f, 0});
  fall->localScale = {1, 1.6f, 1};
  view->littleWater = AddUnseen(fall, "Drop", nullptr, kPowderOrder, {0, -0.53f})->object();
  view->littleWater->localScale = {1, 1 / 1.6f, 1};
  view->littleWater->Add<DisplaySpriteFrames>(Colours("drop", 1));

  const Ref<Object> surface = AddGroup(kitchen.counter, "BatterSurface", {0, -1.12f, 0});
  view->colorInBowl = AddGroup(surface, "ColourInBowl", {0, -0.2f, 0});
  const auto swirl = AddUnseen(view->colorInBowl, "Swirl", nullptr, kDustOrder);
  swirl->object()->Add<DisplaySpriteFrames>(Colours("swirl", 1));
  const auto blob = AddProp(view->colorInBowl, "Blob", nullptr, kDustOrder + 1, {0.35f, 0.04f});
  blob->object()->Add<DisplaySpriteFrames>(Colours("puddle", 1));
  blob->object()->Add<SpreadsWith>(swirl);
}

}  // namespace quillomar::Level1
