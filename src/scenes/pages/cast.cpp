/*
 * Builds the shared characters out of picture pieces, and hands back the pieces that a scene may
 * want to animate. AddPiece is the base of them all: the cakes, wings, mascot and logo are groups
 * of pieces placed about the group's origin. Blinking and flapping loops are set up here, while
 * entrances are left to the caller's clips, which go by the scales and positions given here.
 */
#include "scenes/pages/cast.h"

#include "engine/io/resources.h"
#include "scenes/pages/motions.h"

namespace quillomar {
namespace {

// Fractions of the picture from its bottom left corner, so the plate is 13.8% of the way up.
constexpr Vec2 kPlatePivot{0.5f, 0.138f};
constexpr Vec2 kWingPivot{0.03f, 0.16f};

struct Face {
  Vec2 position;
  float scale;
  /// Seconds from one blink to the next.
  float period;
};

// Entry 0 belongs to cake 1. Positions count from the plate, because the face hangs from the
// cake's group.
constexpr std::array<Face, 4> kCakeFaces{{
    {{-8, 70}, 0.94f, 4.3f},
    {{0, 122}, 0.82f, 3.4f},
    {{0, 213}, 0.42f, 3.9f},
    {{0, 68}, 1, 5.1f},
}};

/// The middle of each letter of "Quillomar".
constexpr std::array<float, 9> kLetterPlaces{-216, -142, -93, -60, -27, 21, 99, 175, 230};

void AddFace(Ref<Object> head, const Face& face) {
  const Ref<Object> awake = AddPiece(head, "Awake", "home/face_awake", face.position, face.scale);
  const Ref<Object> asleep =
      AddPiece(head, "Asleep", "home/face_asleep", face.position, face.scale);
  // With a period of 4.3 the eyes start to shut at 3.8, stay shut from 3.82 to 4.2 and are open by
  // 4.22. Both pictures use these times with the values swapped, so one hides as the other shows.
  // A period must be longer than 0.5.
  const auto blink = [&](float open, float shut) -> std::vector<Key> {
    const float at = face.period - 0.5f;
    return {{at, open}, {at + 0.02f, shut}, {at + 0.4f, shut}, {at + 0.42f, open}};
  };
  AddLoop(awake, face.period,
          {{awake, Channel::Alpha, blink(1, 0)}, {asleep, Channel::Alpha, blink(0, 1)}});
}

}  // namespace

Ref<Object> AddPiece(Ref<Object> parent, std::string name, const std::string& picture,
                     Vec2 position, float scale, Vec2 pivot) {
  const Ref<Object> piece = AddOrnament(parent, std::move(name), picture, position)->object();
  piece->pivot = pivot;
  piece->localScale = {scale, scale, 1};
  return piece;
}

Ref<Object> AddUnicornCake(Ref<Object> parent, int number, float scale) {
  const Ref<Object> cake = AddGroup(parent, "Cake");
  cake->localScale = {scale, scale, 1};
  AddPiece(cake, "Body", "home/cake_" + std::to_string(number), {}, 1, kPlatePivot);
  AddFace(cake, kCakeFaces.at(number - 1));
  return cake;
}

Ref<Object> AddWings(Ref<Object> parent, Vec2 hinge, float scale, float period) {
  const Ref<Object> wings = AddGroup(parent, "Wings", {0, hinge.y, 0});
  for (const float side : {-1.f, 1.f}) {
    const Ref<Object> shoulder = AddGroup(wings, "Shoulder", {side * hinge.x, 0, 0});
    // A scale of -1 mirrors the left shoulder, so the same picture and the same angles make both
    // wings beat symmetrically.
    shoulder->localScale.x = side;
    AddSway(AddPiece(shoulder, "Wing", "home/wing", {}, scale, kWingPivot), Channel::Angle, 8, -22,
            period);
  }
  return wings;
}

Mascot AddMascot(Ref<Object> parent, Vec2 position, float scale) {
  Mascot mascot;
  const Ref<Object> root = mascot.root = AddGroup(parent, "Mascot", {position, 0});
  root->localScale = {scale, scale, 1};
  mascot.wings = AddWings(root, {66, -22}, 0.85f, 0.55f);
  mascot.paperCase = AddPiece(root, "Case", "loading/case", {0, -35});
  AddFace(mascot.paperCase, {{0, -7}, 0.78f, 3.1f});
  // Pieces are added from back to front, so the ears come between the bottom swirl and the two
  // above it.
  mascot.swirls[0] = AddPiece(root, "Swirl", "loading/swirl_1", {0, 30});
  mascot.ears = AddPiece(root, "Ears", "loading/ears", {0, 98});
  mascot.swirls[1] = AddPiece(root, "Swirl", "loading/swirl_2", {0, 70});
  mascot.swirls[2] = AddPiece(root, "Swirl", "loading/swirl_3", {0, 100});
  mascot.horn = AddPiece(root, "Horn", "loading/top", {0, 104}, 1, {0.5f, 0});
  return mascot;
}

Logo AddLogo(Ref<Object> parent) {
  Logo logo{AddGroup(parent, "Name"), {}};
  AddPiece(logo.root, "Plaque", "home/plaque", {0, 26});
  for (const float x : kLetterPlaces) {
    // The size is read before the push, so the pictures run from 1 to 9.
    const std::string picture = "home/letter_" + std::to_string(logo.letters.size() + 1);
    logo.letters.push_back(AddPiece(logo.root, "Letter", picture, {x, -2}, 0.94f));
  }
  return logo;
}

ParticleStyle Sparkles(int count, Vec2 area) {
  return {
      .sprites = {resources::LoadSprite("particles/star"), resources::LoadSprite("particles/heart"),
                  resources::LoadSprite("particles/sparkle")},
      .colors = {kWhite, Color::Hex(0xff7f9f), Color::Hex(0xffd255), Color::Hex(0x72c2ec),
                 Color::Hex(0xad88ec)},
      .burst = count,
      .area = area,
      .life = {0.9f, 1.5f},
      .speed = {1.5f, 4},
      .spin = {-180, 180},
      .size = {0.2f, 0.42f},
      .endSize = 0.5f,
      .gravity = {0, -2},
      .drag = 1.5f,
  };
}

}  // namespace quillomar
