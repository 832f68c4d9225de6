#include "desktop/stand_ins/stand_ins.h"

#include "ads/networks/ad_networks.h"
#include "desktop/stand_ins/cross_promo_stand_in.h"
#include "desktop/stand_ins/mobile_ads_stand_in.h"
#include "desktop/stand_ins/video_ads_stand_in.h"
#include "engine/core/app.h"

namespace quillomar::stand_ins {
namespace {

struct Installed {
  std::shared_ptr<AndroidStandIn> android;
};

}  // namespace

void Install(const DesktopOptions& options) {
  app::SetUrlOpener([start = options.startProgram](const std::string& url) {
    // The launcher would take anything else for an option, or for a file to open.
    const bool isPage = url.starts_with("https://") || url.starts_with("http://");
    return isPage && start && start({"xdg-open", url});
  });
  Service<Installed>().android = std::make_shared<AndroidStandIn>(options);
  android::Connect(Service<Installed>().android);
  AdNetworks::Get() = {std::make_shared<MobileAdsStandIn>(), std::make_shared<VideoAdsStandIn>(),
                       std::make_shared<CrossPromoStandIn>()};
}

AndroidStandIn& Android() { return *Service<Installed>().android; }

}  // namespace quillomar::stand_ins
