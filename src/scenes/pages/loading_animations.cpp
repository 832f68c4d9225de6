/*
 * Builds the two loading animations from the shared characters. Each has a main clip that plays
 * once by itself, while nested loops go on blinking, flapping or hopping after it has ended.
 * Pieces must have their final scale and place before their tracks are made, as PopIn and Hops
 * read them at once.
 */
#include "scenes/pages/loading_animations.h"

#include "scenes/pages/cast.h"
#include "scenes/pages/motions.h"

namespace quillomar {
namespace {

void PlayAtStart(Ref<Object> root, Clip clip) {
  const auto skeleton = root->Add<Skeleton>();
  // The name is read before the clip is moved away.
  skeleton->autoPlay = clip.name;
  skeleton->clips = {std::move(clip)};
}

/// The bag winds upwards, and each swirl swells under its nozzle.
void AddPiping(Clip& clip, const Mascot& mascot) {
  constexpr float kStart = 0.6f, kTurn = 0.4f;
  // With the pivot at the bottom middle, the tracks steer the tip of the bag.
  const Ref<Object> bag = AddPiece(mascot.root, "Bag", "loading/piping_bag", {}, 1, {0.5f, 0});
  bag->SetLocalEulerAngles({0, 0, -18});
  Track across{bag, Channel::X, {{0.1f, 420}}};
  float at = kStart, reach = 60;
  for (const Ref<Object>& swirl : mascot.swirls) {
    // The swirls start at 0.6, 1 and 1.4 s. During each one the bag sweeps from right to left and
    // back, reaching 60, then 42, then 24 units to the side.
    across.keys.push_back({at, reach});
    across.keys.push_back({at + kTurn / 2, -reach});
    clip.tracks.push_back(PopIn(swirl, at, kTurn));
    at += kTurn;
    reach -= 18;
  }
  across.keys.push_back({at, 0});
  across.keys.push_back({at + 0.5f, 420, Ease::InQuad});
  clip.tracks.push_back(across);
  clip.tracks.push_back(
      {bag, Channel::Y, {{0.1f, 260}, {kStart, 44}, {at, 118}, {at + 0.5f, 380}}});
}

/// A cloud that crosses the stage for ever, and is at `x` when the screen appears.
void AddPassingCloud(Ref<Object> sky, Vec2 position, float scale) {
  constexpr float kEdge = 480;
  const Ref<Object> cloud = AddPiece(sky, "Cloud", "home/cloud", position, scale);
  // Nearer clouds are bigger and faster.
  const float period = 5 / scale;
  // The cloud drifts left. From 220 at scale 1 it takes 700 / 960 of its 5 s, about 3.65 s, to
  // reach -480, jumps to 480 by means of two keys at one time, and is back at 220 when the loop
  // ends. The starting x must lie between -480 and 480 to keep the keys in order.
  const float leaves = period * (position.x + kEdge) / (2 * kEdge);
  AddLoop(cloud, period,
          {{cloud,
            Channel::X,
            {{0, position.x},
             {leaves, -kEdge, Ease::Linear},
             {leaves, kEdge, Ease::Linear},
             {period, position.x, Ease::Linear}}}});
}

}  // namespace

Ref<Object> AddStudioAnimation(Ref<Object> parent) {
  const Ref<Object> studio = AddGroup(parent, "Studio");
  AddBackdrop(studio, "loading/dusk")->raycastTarget = false;
  const Mascot mascot = AddMascot(studio, {0, 70}, 1.2f);
  const Ref<Object> sign = AddGroup(studio, "Sign", {0, -250, 0});
  const Logo logo = AddLogo(sign);
  sign->localScale = {0.9f, 0.9f, 1};

  Clip clip{"launch", 5, false, {}};
  clip.tracks = {PopIn(mascot.paperCase, 0.05f),
                 PopIn(mascot.ears, 1.9f),
                 PopIn(mascot.horn, 2.05f),
                 PopIn(mascot.wings, 2.3f),
                 PopIn(sign, 2.5f),
                 Hops(mascot.root, {2.5f, 4}, 60, 0.9f)};
  // Comes after the assignment above, which would wipe out any tracks added earlier.
  AddPiping(clip, mascot);
  float at = 2.8f;
  for (const Ref<Object>& letter : logo.letters) {
    clip.tracks.push_back(PopIn(letter, at));
    clip.tracks.push_back(Hops(letter, {at + 1.2f}, 20, 0.4f));
    at += 0.08f;
  }
  PlayAtStart(studio, std::move(clip));
  return studio;
}

Ref<Object> AddTransitionAnimation(Ref<Object> parent) {
  const Ref<Object> transition = AddGroup(parent, "Transition");
  const Ref<Object> curtain = AddGroup(transition, "Curtain");
  AddPiece(curtain, "Drip", "loading/drip", {0, -630});
  AddBackdrop(curtain, "loading/day")->raycastTarget = false;
  AddPassingCloud(curtain, {-180, 340}, 0.7f);
  AddPassingCloud(curtain, {220, 220}, 1);
  AddPassingCloud(curtain, {-60, -70}, 1.2f);

  const Ref<Object> flight = AddGroup(curtain, "Flight");
  AddSway(flight, Channel::Y, 30, 90, 1.6f);
  AddSway(AddMascot(flight, {}, 1.2f).root, Channel::Angle, 5, -7, 2.3f);

  const Ref<Object> sweets = AddGroup(curtain, "Sweets", {0, -260, 0});
  std::vector<Track> hops;
  for (int n = 1; n <= 5; ++n) {
    const auto place = static_cast<float>(n - 3);
    const auto sweet =
        AddPiece(sweets, "Sweet", "loading/sweet_" + std::to_string(n), {place * 104, 0});
    // The hops start at 0, 0.15, 0.3, 0.45 and 0.6 s, and the last ends at 1.1 s, within the loop
    // of 1.3 s.
    hops.push_back(Hops(sweet, {0.3f + place * 0.15f}, 48));
  }
  AddLoop(sweets, 1.3f, std::move(hops));

  // The page behind goes after 1.5 s, so the curtain must be down by then.
  PlayAtStart(transition, {"cover", 1.2f, false, {{curtain, Channel::Y, {{0, 1270}, {1.2f, 0}}}}});
  return transition;
}

}  // namespace quillomar
