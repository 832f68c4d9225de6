#include "scenes/common/services.h"

#include "ads/ads_manager.h"
#include "engine/core/scene.h"
#include "sdk_bridge/global_manager.h"
#include "sdk_bridge/module_manager.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {

void AddServices() {
  Assemble([] {
    const Ref<AdsManager> ads = AdsManager::Instance();
    ads->forKids = true;

    const Ref<GlobalManager> global = GlobalManager::Instance();
    global->adsManager = ads->object();
    global->audioManager = AudioManager::Instance()->object();

    // The home page: the launch and the loading page before it have no banner.
    PluginManager::Instance()->showBannerSceneIdx = 2;
    ModuleManager::Instance();
  });
}

}  // namespace quillomar
