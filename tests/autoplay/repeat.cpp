/*
 * Plays the same cake repeatedly and compares counts of live objects, textures and sounds, so that
 * a leak shows as growth between the second cake and the last.
 */
#include "autoplay/repeat.h"

#include <fmt/format.h>

#include "autoplay/menus.h"
#include "autoplay/play_through.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"

namespace quillomar::autoplay {
namespace {

// The initializers read the live counters, so making a Census is what takes it.
struct Census {
  std::size_t objects = Entity::liveCount();
  std::size_t textures = Texture::liveCount();
  std::size_t sounds = AudioClip::liveCount();

  bool operator==(const Census&) const = default;
  std::string Describe() const {
    return fmt::format("{} objects and components, {} textures, {} sounds", objects, textures,
                       sounds);
  }
};

Census TakeCensus(Player& player) {
  // Only some visits to the map ask for a rating, so nothing of that dialog may count.
  CloseRateUs(player);
  player.Wait(10);
  resources::UnloadUnused();
  // Counted here, after the unloading, so unused resources that it frees are left out.
  return {};
}

}  // namespace

void RepeatCake(Player& player, int cake, int times) {
  Census second, last;
  for (int made = 1; made <= times; ++made) {
    MakeCake(player, cake);
    last = TakeCensus(player);
    // Cakes 1 and 2 both overwrite this, and later ones leave it alone. With `times` 5, cake 5 is
    // held against cake 2; with 1 or 2, a census only meets itself.
    if (made <= 2) second = last;
    fmt::print("Alive after cake {}: {}\n", made, last.Describe());
  }
  if (last == second) return;
  throw std::runtime_error(
      fmt::format("The game leaks: {} became {}", second.Describe(), last.Describe()));
}

}  // namespace quillomar::autoplay
