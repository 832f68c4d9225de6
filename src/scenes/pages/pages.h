#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Registers the scenes from the launch to the map, in that order, and the templates they use.
void RegisterPages();

void BuildLaunchScene();
void BuildHomePage();
void BuildMapPage();

Ref<Object> BuildLoadingScreen();
Ref<Object> BuildRateUsPopUp();

/// The tune of the home page, which goes on unbroken on the map.
constexpr char kPageMusic[] = "Sounds/music_home";

}  // namespace quillomar
