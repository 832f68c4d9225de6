#pragma once

#include "engine/animation/emitter.h"
#include "shell/event_names.h"

namespace quillomar {

/// Puts hints at places in the world, when called or on bus events. Each is made from its template
/// on first use and then reused.
class GameIndicatior : public Component {
 public:
  // The tap, the star and the eat particle take a Vec3.
  static constexpr const char* EVENT_SHOW_TAP = "EVENT_SHOW_TAP";
  static constexpr const char* EVENT_HIDE_TAP = "EVENT_HIDE_TAP";
  static constexpr const char* EVENT_SHOW_LEAN = events::EVENT_SHOW_LEAN;
  static constexpr const char* EVENT_HIDE_LEAN = events::EVENT_HIDE_LEAN;
  static constexpr const char* EVENT_SHOW_STAR = "EVENT_SHOW_STAR";
  static constexpr const char* EVENT_SHOW_EAT_PARTICLE = "EVENT_SHOW_EAT_PARTICLE";

  Ref<Object> tapIndicator, leanIndicator;
  Ref<Emitter> starParticle, eatParticle;

  void ShowTap(Vec3 worldPosition);
  void HideTap();
  void ShowLean(Vec3 worldPosition, bool directionRight);
  void HideLean();
  void ShowStar(Vec3 worldPosition);
  /// Ignored while the last one still plays.
  void ShowEatParticle(Vec3 worldPosition);

  void Enabled() override;
  void Disabled() override;

 private:
  Ref<Object> Make(std::string_view name) const;
};

}  // namespace quillomar
