/*
 * Works out a shown and a hidden x from the screen edge and the sprite's width, then tweens
 * between the two. Begin events are raised as a slide starts and End events when its tween
 * completes. A second show is ignored until the hide has finished.
 */
#include "shell/effects/appear_in_out_screen.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/screen/native2d_screen_util.h"

namespace quillomar {

void AppearInOutScreen::Started() {
  spriteWidth = object()->Get<SpriteRenderer>()->bounds().width;
  const bool right = appearType == AppearType::Right;
  const float edge = right ? Native2dScreenUtil::GetScreenBottomRight().x
                           : Native2dScreenUtil::GetScreenBottomLeft().x;
  const float outwards = right ? spriteWidth : -spriteWidth;
  // With the left edge at -5, a width of 2 and no offset, `outwards` is -2: the sprite rests at
  // -4, flush with the edge, and hides at about -6.33.
  desinationX = edge - outwards / 2 + appearOffsetX;
  hideX = edge + outwards / 1.5f;
  if (autoShow) StartRoutine(showWithDelay(autoShowDelay));
}

Routine AppearInOutScreen::showWithDelay(float time) {
  co_await Seconds(time);
  show();
}

void AppearInOutScreen::show() {
  if (m_isShowing) return;
  AudioManager::Instance()->PlaySoundEffect(showSound);
  m_isShowing = true;
  m_isShowEnd = false;
  tween::Stop(object());
  // The handle is tested because the component may be gone when the tween ends.
  tween::MoveX(this, desinationX, showTime).Eased(appearEase).OnComplete([self = Ref(this)] {
    if (self) self->OnShown();
  });
  eventCallBack.OnShowBegin.Raise();
}

void AppearInOutScreen::OnShown() {
  eventCallBack.OnShowEnd.Raise();
  m_isShowEnd = true;
  if (appearIndicate) indicateAnimation();
}

void AppearInOutScreen::hide(bool active) {
  disappearActive = active;
  hide();
}

void AppearInOutScreen::hide() {
  if (!m_isShowing) return;
  AudioManager::Instance()->PlaySoundEffect(disappearSound);
  tween::MoveX(this, hideX, hideTime).Eased(disappearEase).OnComplete([self = Ref(this)] {
    if (self) self->OnHidden();
  });
  eventCallBack.OnHideBegin.Raise();
}

void AppearInOutScreen::OnHidden() {
  m_isShowing = false;
  eventCallBack.OnHideEnd.Raise();
  object()->SetActive(disappearActive);
}

void AppearInOutScreen::indicateAnimation() {
  tween::Stop(object());
  // The change is relative, so a scale of 1 swings between 1 and 1.1.
  tween::Scale(this, {0.1f, 0.1f, 0}, 0.5f).Relative().Loops(kForever, Loop::Yoyo);
}

}  // namespace quillomar
