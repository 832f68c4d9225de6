/*
 * Records and opens the rating at once, or closes the popup and asks a second time. A yes to that
 * does the same as the first button, and a no resets the level count.
 */
#include "shell/popups/rate_us_pop_up.h"

#include "sdk_bridge/plugin_manager.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/unlock_manager.h"

namespace quillomar {
namespace {

void Rate() {
  UnlockManager::instance().SaveRateused();
  PluginManager::Instance()->internalSDk().rateUs();
}

void AskAgain() {
  BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp")
      ->Show("Your suggestion and comments will be taken into consideration for our next app.",
             [](bool yes) {
               if (yes) {
                 Rate();
               } else {
                 UnlockManager::instance().ResetLvCompleteCount();
               }
             });
}

}  // namespace

void RateUsPopUp::OnClickRateUs() {
  if (enabled()) Rate();
}

void RateUsPopUp::OnClickWhy() {
  // Added before Close, whose routine raises the event after the body and dimmer have gone, so the
  // second question does not overlap the first.
  onCloseEvent.Add(this, AskAgain);
  Close();
}

}  // namespace quillomar
