/*
 * Builds the tools that stir, namely the spoon, the mixer and the colour spoon, and the splashes
 * they share. While a tool stays in one of its bowls, its stay event calls the view, which does
 * the mixing. When it leaves the bowl or is let go, handlers bound here put the splashes away, and
 * the mixer is stopped as well. AddSplashes has to run before any tool is added, because the tools
 * read the emitter from the view as they are built.
 */
#include "engine/animation/skeleton.h"
#include "engine/io/resources.h"
#include "level/kitchen/mixing.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

/// Whether the tool is let go or wanders out of the bowl.
void WhenStirringStops(Ref<CollisionTriggerTool> tool, const Callback& callback) {
  tool->onHoverOutCollisionsEvt.Bind(callback);
  tool->onToolEnd.Bind(callback);
}

Ref<CollisionTriggerTool> AddStirrer(const Kitchen& kitchen, Ref<Object> parent, std::string name,
                                     SpritePtr sprite, Colliders bowls) {
  const auto tool =
      AddItem(parent, std::move(name), std::move(sprite), {kOffStage, 120}, std::move(bowls));
  // Read once, while the tool is being built, so view->MixPartical must already be set by then.
  const Ref<Object> splashes = kitchen.view->MixPartical->object();
  WhenStirringStops(tool, [=] { splashes->SetActive(false); });
  return tool;
}

Ref<CollisionTriggerTool> AddAnySpoon(const Kitchen& kitchen, Ref<Object> parent, std::string name,
                                      const std::string& picture, Colliders bowls) {
  const auto spoon =
      AddStirrer(kitchen, parent, std::move(name), Picture(picture), std::move(bowls));
  SetTip(spoon, {-24, -66});
  Stand(spoon, 130, -106);
  return spoon;
}

/// The two beaters are a frame apart, so that they seem to mesh.
void AddBeaters(Ref<Object> mixer) {
  // Three frames of 0.04 seconds make a loop of 0.12.
  constexpr int kFrames = 3;
  constexpr float kFrameTime = 0.04f;
  Clip mixing{"mixing", kFrames * kFrameTime, true, {}};
  Clip resting{"resting", 1, true, {}};

  const Ref<Object> beaters = AddGroup(mixer, "Beaters");
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> bone = AddGroup(beaters, "Beater", {-56 + 44 * i, -80, 0});
    // The slot draws in world units but sits among the icons, where 100 units make one of those.
    bone->localScale = Vec3(100);
    bone->Add<Slot>(LoadNumbered("kitchen/beater_", 0, kFrames - 1))->sortingOrder = kPowderOrder;

    // The index wraps round with an offset of i: the first beater shows 0, 1, 2 and the second 1,
    // 2, 0, at 0, 0.04 and 0.08 seconds.
    Track turning{bone, Channel::DisplayIndex, {}};
    for (int frame = 0; frame < kFrames; ++frame) {
      turning.keys.push_back({frame * kFrameTime, static_cast<float>((frame + i) % kFrames)});
    }
    mixing.tracks.push_back(turning);
    // Resting holds both beaters on frame 0, so they come to a stop alike, whichever frame the
    // mixing had reached.
    resting.tracks.push_back({bone, Channel::DisplayIndex, {{0, 0}}});
  }
  // The clips are handed over after the loop, when they hold the tracks of both beaters.
  beaters->Add<Skeleton>()->clips = {mixing, resting};
}

}  // namespace

void AddSplashes(const Kitchen& kitchen) {
  const Ref<Emitter> splashes =
      AddEmitter(kitchen.counter, "Splashes",
                 {.sprites = {resources::LoadSprite("particles/dot"),
                              resources::LoadSprite("particles/sparkle")},
                  .colors = {kWhite, Color::Hex(0xfff3b8), Color::Hex(0xffd3e3)},
                  .loops = true,
                  .rate = 26,
                  .area = {2.2f, 0.4f},
                  .life = {0.45f, 0.7f},
                  .speed = {1.8f, 3},
                  .direction = {60, 120},
                  .size = {0.12f, 0.28f},
                  .gravity = {0, -7}},
                 kBowlPlace);
  splashes->playOnEnable = true;
  // The emitter loops and plays when enabled, so activating this object starts the splashes and
  // deactivating it, as each tool does on stopping, ends them.
  splashes->object()->SetActive(false);
  kitchen.view->MixPartical = splashes;
}

void AddSpoon(const Kitchen& kitchen, Colliders bowls) {
  const Ref<GameViewController> view = kitchen.view;
  const auto spoon = AddAnySpoon(kitchen, kitchen.icons, "Spoon", "spoon", std::move(bowls));
  spoon->dragingToolSoundPath = "Vo/stir_spoon";
  // The stay event drives the stirring, not the first touch, so progress depends on the spoon
  // being kept in the bowl.
  spoon->onStayInCollisionsEvt.Bind([=] { view->MixSometingInBolw(spoon); });
  view->mixScoop = spoon->object();
}

void AddMixer(const Kitchen& kitchen, Colliders bowls) {
  const Ref<GameViewController> view = kitchen.view;
  // The icon only takes the hits, which the beaters must too.
  const auto tool = AddStirrer(kitchen, kitchen.icons, "Mixer", nullptr, std::move(bowls));
  const Ref<Object> mixer = view->mixMachine = tool->object();
  ImageOf(mixer)->color.a = 0;
  // The image has no sprite to take a size from, so the area that can be grabbed is set by hand.
  mixer->sizeDelta = {200, 270};
  AddOrnament(mixer, "Body", "kitchen/mixer", {0, 40});
  AddBeaters(mixer);
  SetTip(tool, {-34, -100});
  Stand(tool, 200, -132);

  tool->dragingToolSoundPath = "Vo/mixer";
  tool->onStayInCollisionsEvt.Bind([=] { view->MixSometingInBolw(tool); });
  // These handlers come on top of those from AddStirrer, so leaving the bowl or letting go stops
  // the beaters as well as the splashes.
  WhenStirringStops(tool, [=] { RunMixer(mixer, false); });
}

// Takes all the batter bowls, unlike the mixer, which works in the first of them. It cannot be
// dragged until other code switches that on.
void AddColourSpoon(const Kitchen& kitchen, Colliders bowls) {
  const Ref<GameViewController> view = kitchen.view;
  // It comes in to a local x of 0, clear of a tipped bottle.
  const Ref<Object> place = AddGroup(kitchen.icons, "ColourSpoonPlace", {245, 0, 0});
  const auto spoon = AddAnySpoon(kitchen, place, "ColourSpoon", "colour_spoon", std::move(bowls));
  spoon->onStayInCollisionsEvt.Bind([=] { view->WaterScoop123(spoon); });
  SwitchDrag(spoon, false);
  view->waterScoop = spoon->object();
}

}  // namespace quillomar::Level1
