/*
 * Connects the shared level buttons to their destinations: home loads its page at once, the map
 * page loads only after a yes in the confirm dialog, and share opens its popup.
 */
#include "game_ui/comm_ui_button_controller.h"

#include "game_ui/share/share_pop_up.h"
#include "shell/loading/loading.h"
#include "shell/popups/base_pop_up.h"
#include "shell/popups/confirm_pop_up_controller.h"

namespace quillomar {

void CommUIButtonController::OnClickHomeButton() { Loading::Create("HomePage", 1); }

void CommUIButtonController::OnClickMapButton() {
  ConfirmPopUpController::CreateAlert()->Show("", [](bool yes) {
    if (yes) Loading::Create("MapPage", 0);
  });
}

void CommUIButtonController::OnClickShareButton() { BasePopUp::Show<SharePopUp>("SharePopUp"); }

}  // namespace quillomar
