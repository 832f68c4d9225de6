#pragma once

#include "shell/popups/base_pop_up.h"

namespace quillomar {

/// Asks the player to rate the game.
class RateUsPopUp : public BasePopUp {
 public:
  static Ref<RateUsPopUp> Open() { return Show<RateUsPopUp>("RateUsPopUp"); }

  /// Rates, and leaves it to the template to close the popup.
  void OnClickRateUs();
  /// Closes the popup and then asks once more, with a yes and a no.
  void OnClickWhy();
};

}  // namespace quillomar
