/*
 * Builds the two popups from which a picture is saved or sent. The share popup shows a photo in a
 * window that its frame surrounds, while the menu popup has a sprite for a backdrop and a camera
 * of its own to capture it. Both describe their buttons as tables of Action entries, which AddRow
 * spaces out and AddAction turns into dialog buttons that call the popup's methods.
 */
#include "scenes/level_ui/photo_popups.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game_ui/capture/screen_capture_rect.h"
#include "game_ui/share/menu_popup.h"
#include "game_ui/share/share_pop_up.h"
#include "scenes/common/dialog.h"

namespace quillomar {
namespace {

// Ties a button to a method of one popup class. The method must take no arguments and return
// nothing, and the template keeps a row from mixing methods of different popups.
template <class Popup>
struct Action {
  const char* name;
  const char* picture;
  void (Popup::*onClick)();
};

template <class Popup>
void AddAction(Ref<Object> parent, Ref<Popup> popup, Action<Popup> action, Vec2 position) {
  // The handler captures copies of the popup's reference and the action, so it still works when
  // the row's vector is gone.
  AddDialogButton(parent, action.name, action.picture, position,
                  [=] { ((*popup).*action.onClick)(); });
}

template <class Popup>
void AddRow(Ref<Object> parent, Ref<Popup> popup, float y, std::vector<Action<Popup>> actions) {
  constexpr float kPitch = 110;
  // Centres the row on x = 0. Five buttons start at -220 and end at 220; four run from -165 to
  // 165.
  float x = -kPitch * static_cast<float>(actions.size() - 1) / 2;
  for (const Action<Popup>& action : actions) {
    AddAction(parent, popup, action, {x, y});
    x += kPitch;
  }
}

}  // namespace

Ref<Object> BuildSharePopUp() {
  const DialogFrame frame = AddDialogFrame("SharePopUp", {604, 800});
  // A little high, clear of an ad banner.
  frame.container->SetLocalPosition({0, 24, 0});
  frame.mask->color = kBlack.WithAlpha(0.5f);
  const auto popup = frame.Add<SharePopUp>();

  // The photo is fitted into this window. Its frame starts as bare margins and grows around it.
  const Ref<Object> window = AddGroup(frame.container, "Photo", {0, 82, 0});
  // Centred at 82, the window reaches from 327 down to -163 and so stays above the buttons at
  // -308.
  window->sizeDelta = {400, 490};
  // The size is only what the frame adds to the photo: 48 across is 24 on each side, and 88 in
  // height, moved down by 20, is 24 above and 64 below. It is added before the picture, so it lies
  // behind it.
  popup->photoIn = AddPanel(window, "Frame", "ui/photo_frame", 72, {48, 88}, {0, -20})->object();
  popup->pic = AddGroup(window, "Picture")->Add<RawImage>();
  popup->pic->object()->Add<AspectFitter>();

  popup->albumName = "Quillomar";
  popup->emailTitle = "Look at my cake!";
  popup->emailContent = "I made this cake in Quillomar. ";
  popup->facebookContent = popup->insContent = "I made this cake in Quillomar.";
  AddRow(frame.container, popup, -308,
         {{"SaveBtn", "ui/button_save", &SharePopUp::OnClickDown},
          {"FacebookBtn", "ui/button_friends", &SharePopUp::OnClickFB},
          {"TwitterBtn", "ui/button_chat", &SharePopUp::OnClickTwitter},
          {"InstagramBtn", "ui/button_gallery", &SharePopUp::OnClickIns},
          {"EmailBtn", "ui/button_mail", &SharePopUp::OnClickEmail}});
  // In a container of 604 by 800, this is 42 from the right edge and 38 from the top.
  AddAction(frame.container, popup, {"CloseBtn", "ui/button_close", &SharePopUp::OnClickClose},
            {260, 362});
  return frame.root;
}

Ref<Object> BuildMenuPopup() {
  const DialogFrame frame = AddBareDialogFrame("MenuPopup", {640, 960});
  const auto popup = frame.Add<MenuPopup>();
  popup->sound = "Sounds/music_home";

  // The backdrop is a sprite, which a camera can see alone. It is drawn between the dimmer and the
  // buttons.
  const int order = frame.root->Get<Canvas>()->sortingOrder;
  const Ref<SpriteRenderer> backdrop = AddSprite(frame.container, "Backdrop", "");
  backdrop->sortingLayer = "UI";
  backdrop->sortingOrder = order + 1;
  popup->bg = backdrop->object();
  popup->bg->localScale = Vec3(100);

  const Ref<Object> controls = AddStretched(frame.container, "Controls");
  // The controls need their own canvas to be drawn at order + 2, over the backdrop at order + 1.
  // On the root's canvas they would lie behind it.
  const Ref<Canvas> place = controls->Add<Canvas>();
  place->sortingLayer = "UI";
  place->sortingOrder = order + 2;
  // Shares its y of -290 with the row below, and comes first so that the buttons lie on top of it.
  AddPanel(controls, "Tray", "ui/panel", 56, {510, 168}, {0, -290});
  AddRow(controls, popup, -290,
         {{"CameraBtn", "ui/button_camera", &MenuPopup::OnClickDown},
          {"FacebookBtn", "ui/button_friends", &MenuPopup::OnClickFB},
          {"TwitterBtn", "ui/button_chat", &MenuPopup::OnClickTwitter},
          {"EmailBtn", "ui/button_mail", &MenuPopup::OnClickEmail}});
  AddAction(controls, popup, {"CloseBtn", "ui/button_close", &MenuPopup::OnClickClose}, {250, 410});

  const auto capture = frame.root->Add<ScreenCaptureRect>();
  capture->captureSize = {100, 100};  // All of any screen.
  capture->renderCamera = AddGroup(frame.root, "Camera", {0, 0, -500})->Add<Camera>();
  // Taken from the capture itself, so the two agree on the layer. The camera leaves out whatever
  // is on other layers.
  capture->renderCamera->layers = MaskOf(capture->screenShotLayer);
  popup->screenCaptureRect = capture;
  return frame.root;
}

}  // namespace quillomar
