#pragma once

#include "scenes/common/props.h"

/// What the stand-ins draw with. On a phone these things lie outside the game, so here they lie
/// over all of it, survive scene changes, and move while game time stands still.
namespace quillomar::stand_ins {

/// From bottom to top; all are over the game's own overlays.
enum class Tier { Banner = 1000, AdCard, Alert, Toast };

Ref<Object> AddOverlay(std::string name, Tier tier);
/// Dims the game, keeps every touch from it, and pops up a panel. Returns the panel.
Ref<Object> AddCard(Ref<Object> overlay, Vec2 size);
/// A round button that takes the whole overlay away and then calls `then`, if there is one.
void AddDismissButton(Ref<Object> card, std::string name, const std::string& picture, Vec2 position,
                      Callback then = nullptr);

/// Calls `pose` at once and in every frame, with the real seconds since it was added.
class RealTimeMotion : public Component {
 public:
  explicit RealTimeMotion(std::function<void(float seconds)> pose);

  void Created() override { Tick(); }
  void Tick() override;

 private:
  std::function<void(float)> m_pose;
  double m_start;
};

}  // namespace quillomar::stand_ins
