#include "desktop/stand_ins/stand_ins.h"

#include "ads/networks/ad_networks.h"
#include "desktop/stand_ins/cross_promo_stand_in.h"
#include "desktop/stand_ins/mobile_ads_stand_in.h"
#include "desktop/stand_ins/notices.h"
#include "desktop/stand_ins/video_ads_stand_in.h"
#include "engine/core/app.h"
#include "shell/promo/shipped_page.h"

namespace quillomar::stand_ins {
namespace {

struct Installed {
  std::shared_ptr<AndroidStandIn> android;
};

/// On the web, or one that comes with the game. The launcher would take anything else for an
/// option, or for a file to open with whatever program fits it.
bool IsPage(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://") ||
         url == ShippedPageUrl(std::filesystem::path(url).stem().string());
}

}  // namespace

void Install(const DesktopOptions& options) {
  app::SetUrlOpener([start = options.startProgram](const std::string& url) {
    const bool opened = IsPage(url) && start && start({"xdg-open", url});
    if (!opened) ShowToast("The page could not be opened.");
    return opened;
  });
  Service<Installed>().android = std::make_shared<AndroidStandIn>(options);
  android::Connect(Service<Installed>().android);
  AdNetworks::Get() = {std::make_shared<MobileAdsStandIn>(), std::make_shared<VideoAdsStandIn>(),
                       std::make_shared<CrossPromoStandIn>()};
}

AndroidStandIn& Android() { return *Service<Installed>().android; }

}  // namespace quillomar::stand_ins
