/*
 * Takes a full popup from its template to its destruction as a chain of routines. OpenSequence
 * hides the body, dims the screen, waits for another view's preload and starts its own, whose
 * callback runs PreLoadComplete to bring the body in. Close plays the way out, and destroying the
 * object releases the pictures. The EVENT_PAUSE sent on opening is answered by the EVENT_RESUME in
 * OnClose, so an override of OnClose has to call this one.
 */
#include "shell/popups/base_pop_up.h"

#include "engine/core/event_bus.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/event_names.h"
#include "shell/popups/modal_dialog.h"

namespace quillomar {
namespace {

/// The anchored y from which a TopToCenter body drops.
constexpr float kAboveScreen = 1200;

}  // namespace

// A template without a BasePopUp is still placed; it just has no use for `scaleCenter`.
Ref<Object> BasePopUp::Place(std::string_view name, Ref<Object> scaleCenter) {
  const Ref<Object> placed = PlaceOnCanvas(name, scene::FindWithTag("Canvas"));
  if (const auto popup = placed ? placed->Get<BasePopUp>() : nullptr) {
    popup->scaleCenter = scaleCenter;
  }
  return placed;
}

// A popup opened late in a frame is drawn once before it starts.
void BasePopUp::Created() {
  if (mask && container) Hide();
}

Routine BasePopUp::OpenSequence() {
  bus::Dispatch(events::EVENT_PAUSE);
  // PreLoadComplete brings a Scale body back here. Hiding such a body changes only its scale, so
  // this is still its resting position.
  m_ContainerPos = container->position();
  SetTouchable(false);
  Hide();
  co_await tween::Fade(mask, 0.5f, 0.4f);
  co_await Seconds(animType == AnimType::Scale ? 0.4f : 0.1f);
  while (checkViewLoaded && !checkViewLoaded->isPreloaded()) co_await EndOfFrame();
  StartPreLoad();
}

void BasePopUp::StartPreLoad() {
  const PictureShelf own{loadedSprite, loadedTexture2D};
  m_preloader.Start(*this, preLoadTextures, own, own, [this] { StartRoutine(PreLoadComplete()); });
}

Routine BasePopUp::PreLoadComplete() {
  OnStart();
  co_await Seconds(0.05f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  if (animType == AnimType::Scale) {
    if (scaleCenter) {
      container->SetPosition(scaleCenter->position());
      // Runs beside the scaling below with the same length and ease, so waiting for the scaling
      // covers both.
      tween::Move(container, m_ContainerPos, 0.8f).Eased(Ease::OutQuart);
    }
    co_await tween::Scale(container, 1, 0.8f).Eased(Ease::OutQuart);
  } else {
    co_await tween::AnchoredMoveY(container, 0, 0.6f);
  }
  SetTouchable(true);
  OnShow();
}

void BasePopUp::OnStart() { onStartEvent.Raise(); }

void BasePopUp::OnShow() { onShowEvent.Raise(); }

void BasePopUp::Close() {
  // Sets the flag and reads its old value in one step, so a second call cannot start another
  // routine that raises onCloseEvent again.
  if (!std::exchange(m_closing, true)) StartRoutine(_Close());
}

Routine BasePopUp::_Close() {
  BlockLayer::Show("BlockLayer2");
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  if (animType == AnimType::Scale) {
    if (scaleCenter) tween::Move(container, scaleCenter->position(), 0.6f).Eased(Ease::OutQuart);
    co_await tween::Scale(container, 0, 0.6f).Eased(Ease::OutQuart);
  } else {
    co_await tween::AnchoredMoveY(container, kAboveScreen, 0.6f).Eased(Ease::InQuad);
  }
  co_await tween::Fade(mask, 0, 0.35f);
  BlockLayer::Remove(0);
  // Comes before Destroy, so the listeners run while the popup still exists.
  OnClose();
  Destroy(object());
}

void BasePopUp::OnClose() {
  onCloseEvent.Raise();
  bus::Dispatch(events::EVENT_RESUME);
}

void BasePopUp::ReleaseLoaded() { PictureShelf{loadedSprite, loadedTexture2D}.Release(); }

void BasePopUp::Hide() {
  mask->color = kClear;
  if (animType == AnimType::Scale) {
    container->localScale = {0, 0, 0};
  } else {
    // Only y changes: the drop in PreLoadComplete brings it from 1200 to 0, and x stays as the
    // template has it.
    container->SetAnchoredPosition({container->anchoredPosition().x, kAboveScreen});
  }
}

void BasePopUp::SetTouchable(bool touchable) {
  for (const Ref<Graphic>& graphic : animDisables) {
    if (graphic) graphic->raycastTarget = touchable;
  }
}

}  // namespace quillomar
