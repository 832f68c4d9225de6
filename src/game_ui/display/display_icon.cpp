/*
 * Moves its object 2 units a second to the left in local space, then compares the sprite's
 * visibility with the last known state and logs only the changes.
 */
#include "game_ui/display/display_icon.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace quillomar {

void DisplayIcon::Tick() {
  constexpr Vec3 kVelocity{-2, 0, 0};
  object()->SetLocalPosition(object()->localPosition() + kVelocity * clock::deltaTime());

  if (InView() == m_visible) return;
  m_visible = !m_visible;
  log::Debug(name() + (m_visible ? " became visible" : " became invisible"));
}

bool DisplayIcon::InView() const {
  const Ref<SpriteRenderer> picture = object()->Get<SpriteRenderer>();
  const Ref<Camera> camera = Camera::main();
  // A missing sprite renderer or main camera counts as out of view.
  return picture && camera && !picture->bounds().Intersection(camera->view()).empty();
}

}  // namespace quillomar
