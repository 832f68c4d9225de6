/*
 * Lays out the party and writes one timeline for it. Each Add method of Choreographer creates its
 * actors and appends their entrance to the intro, and their dance or flight to standby where they
 * have one. An entrance and a loop that use the same channel go on nested objects, so that each
 * has its own bone. AddHomeShow calls the methods from back to front and then copies the finished
 * clips into a single skeleton.
 */
#include "scenes/pages/home_show.h"

#include "engine/physics/collider.h"
#include "scenes/pages/cast.h"
#include "scenes/pages/motions.h"
#include "shell/pages/logo_controller.h"
#include "shell/promo/more_game_anim.h"

namespace quillomar {
namespace {

// When the home page plays each sound of its intro.
constexpr float kBalloonsAt = 1, kFirstCakeAt = 2, kMagicAt = 5, kLogoAt = 7;
/// From here to the end of the intro the guests dance, as they do in each round of standby.
constexpr float kDanceAt = 9.5f;
constexpr float kIntroLength = 14, kStandbyLength = 11;

struct Balloon {
  int picture;
  Vec2 position;
  float scale;
};

/// Those that end above the stage fly away.
constexpr std::array<Balloon, 8> kBalloons{{
    {2, {-206, 130}, 0.8f},
    {4, {208, 136}, 0.8f},
    {1, {-268, 100}, 1},
    {3, {270, 108}, 1},
    {5, {-90, 720}, 1},
    {1, {110, 780}, 0.9f},
    {4, {-170, 760}, 0.7f},
    {2, {30, 700}, 0.8f},
}};

struct Guest {
  int cake;
  Vec2 position;
  float scale;
  /// In the order of arrival, from 0.
  float turn;
};

constexpr Guest kWingedGuest{2, {0, -90}, 1, 2};
constexpr std::array<Guest, 2> kSmallGuests{
    {{1, {-205, -220}, 0.72f, 0}, {4, {205, -220}, 0.72f, 1}}};

/// Puts the actors on the stage one by one, and writes their parts into the two clips.
class Choreographer {
 public:
  explicit Choreographer(Ref<Object> stage) : m_stage(stage) {}

  Clip intro{"animation", kIntroLength, false, {}};
  Clip standby{"standby", kStandbyLength, true, {}};

  void AddRainbow() {
    const auto rainbow = AddPiece(m_stage, "Rainbow", "home/rainbow", {0, -54}, 1, {0.5f, 0.13f});
    intro.tracks.push_back(PopIn(rainbow, kMagicAt, 0.8f));
    AddSparkles(kMagicAt, {0, 60, 0}, Sparkles(48, {4, 2}));
  }

  void AddBalloons() {
    // The eight start 0.13 s apart, from 0.6 to about 1.51 s. `at` also lengthens the sway
    // periods, so no two balloons swing in step.
    float at = kBalloonsAt - 0.4f;
    for (const auto& [picture, position, scale] : kBalloons) {
      const Ref<Object> lift = AddGroup(m_stage, "Balloon", {position, 0});
      const auto balloon =
          AddPiece(lift, "Picture", "home/balloon_" + std::to_string(picture), {}, scale);
      AddSway(balloon, Channel::Angle, -5, 5, 2.4f + at);
      AddSway(balloon, Channel::Y, -8, 8, 2.9f + at);
      // Rise time at an average of 420 units a second: from -700 to 130 takes 830 / 420, about 2
      // s. The lift rises while the picture inside it sways, as both moves use the Y channel.
      const float rise = (position.y + 700) / 420;
      intro.tracks.push_back(
          {lift, Channel::Y, {{at, -700}, {at + rise, position.y, Ease::OutSine}}});
      at += 0.13f;
    }
  }

  /// Returns what the cake stands in. A tap makes it bounce, which helps to pass the intro.
  Ref<Object> AddGuest(const Guest& guest) {
    const Ref<Object> place = AddGroup(m_stage, "Guest", {guest.position, 0});
    const Ref<Object> dancer = AddGroup(place, "Dancer");
    AddUnicornCake(dancer, guest.cake, guest.scale);
    dancer->Add<BoxCollider>(Vec2(240, 260) * guest.scale)->offset.y = 110 * guest.scale;
    dancer->Add<MoreGameAnim>();

    const float arrives = kFirstCakeAt + guest.turn;
    // The landing moves the place and the hops move the dancer inside it, so the two never write Y
    // on one bone.
    AddLanding(intro, place, arrives);
    AddSparkles(arrives, {guest.position, 0}, Sparkles(14, {1.6f, 0.2f}));
    AddDance(dancer, {guest.turn * 0.5f, 2 + guest.turn * 0.5f}, 30);
    return dancer;
  }

  void AddWingedGuest() {
    AddPiece(m_stage, "Stand", "home/stand", {0, -137});
    const Ref<Object> wings = AddWings(AddGuest(kWingedGuest), {80, 132}, 1, 1.8f);
    // The wings are made after the cake, so they are moved to the back to spread out behind it.
    wings->SetSiblingIndex(0);
    intro.tracks.push_back(PopIn(wings, kMagicAt + 0.2f, 0.6f));
  }

  /// It calls each cake down, makes way for the logo, and then flies past now and again.
  void AddHost() {
    const Ref<Object> host = AddGroup(m_stage, "Host");
    AddSway(AddMascot(host, {}, 0.5f).root, Channel::Angle, 8, -8, 1.4f);
    intro.tracks.push_back({host,
                            Channel::X,
                            {{0, -480},
                             {1, 0},
                             {1.6f, -60},
                             {2.6f, 60},
                             {3.4f, 200},
                             {4.2f, 200},
                             {5, 0},
                             {5.7f, 0},
                             {6.5f, 480}}});
    intro.tracks.push_back(
        {host,
         Channel::Y,
         {{0, 120}, {1, 260}, {2, 60}, {3, 90}, {4, 290}, {5, 310}, {6.5f, 200}}});
    // The flight starts at 480, 200, where the intro left the host, so the change of clip shows no
    // jump. It crosses 960 units in 5 s, and the return to the right falls between two rounds,
    // with the host out at the side.
    standby.tracks.push_back({host, Channel::X, {{5, 480}, {10, -480, Ease::Linear}}});
    standby.tracks.push_back(
        {host, Channel::Y, {{5, 200}, {6.2f, 60}, {7.5f, 190}, {8.8f, 60}, {10, 200}}});
  }

  void AddTitle() {
    const Ref<Object> title = AddGroup(m_stage, "Logo");
    title->AnchorAt({0.5f, 0.83f}, {0, 0});
    title->sizeDelta = {580, 170};
    title->Add<Image>()->color = kClear;
    title->Add<LogoController>();

    const Logo logo = AddLogo(title);
    AddLanding(intro, logo.root, kLogoAt);
    // The sparkles are children of the stage, like the title, so its local position fits them, but
    // only once it has been anchored.
    AddSparkles(kLogoAt, title->localPosition(), Sparkles(36, {5, 1}));
    float delay = 0;
    for (const Ref<Object>& letter : logo.letters) {
      intro.tracks.push_back(PopIn(letter, kLogoAt + 0.2f + delay));
      AddDance(letter, {1 + delay}, 20);
      delay += 0.11f;
    }
  }

 private:
  void AddDance(Ref<Object> bone, std::vector<float> hops, float height) {
    // Standby takes the times as they are, so it must come before the shift. Hops at 0.5 and 2.5
    // become 10 and 12 in the intro.
    standby.tracks.push_back(Hops(bone, hops, height));
    for (float& at : hops) at += kDanceAt;
    intro.tracks.push_back(Hops(bone, hops, height));
  }

  void AddSparkles(float at, Vec3 position, ParticleStyle style) {
    const Ref<Emitter> sparkles = AddEmitter(m_stage, "Sparkles", std::move(style), position);
    intro.cues.push_back({at, [sparkles] { sparkles->Play(); }});
  }

  Ref<Object> m_stage;
};

}  // namespace

Ref<Skeleton> AddHomeShow(Ref<Object> canvas) {
  const Ref<Object> stage = AddStretched(canvas, "Show");
  AddPiece(stage, "Background", "home/background");

  Choreographer choreographer(stage);
  choreographer.AddRainbow();
  choreographer.AddBalloons();
  choreographer.AddWingedGuest();
  for (const Guest& guest : kSmallGuests) choreographer.AddGuest(guest);
  choreographer.AddTitle();
  choreographer.AddHost();

  const auto skeleton = stage->Add<Skeleton>();
  // Everything must be on the timeline by now, as the clips are copied here. "backstage" holds the
  // intro's first pose, with the balloons below, the cakes and logo high above and the host off to
  // the side, until another clip is played.
  skeleton->clips = {choreographer.intro, choreographer.standby,
                     FirstPose(choreographer.intro, "backstage")};
  skeleton->autoPlay = "backstage";
  return skeleton;
}

}  // namespace quillomar
