#pragma once

#include <memory>

#include "desktop/game.h"
#include "desktop/stand_ins/ad_script.h"
#include "desktop/stand_ins/android_stand_in.h"

/// A desktop has no Android side and no ad networks. These take their places, and use no network.
namespace quillomar::stand_ins {

/// Puts the running engine's game on the stand-in device, with the three stand-in networks.
void Install(const DesktopOptions& options);

/// The installed device, for a test to change what it answers.
AndroidStandIn& Android();

}  // namespace quillomar::stand_ins
