#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillomar {

/// The network of banners, interstitials and rewarded videos. It is called on the main thread and
/// may call back on any.
class MobileAdsNetwork {
 public:
  /// Names one ad object, which loads once and, unless it is a banner, shows once.
  using Ad = int;

  enum class BannerSize { Standard, Smart };
  enum class BannerPosition { Top, Bottom };

  struct Configuration {
    bool pauseAppBehindAds = false;
    /// Nothing leaves it to each request.
    std::optional<bool> childDirected;
    std::vector<std::string> testDevices;
  };

  struct Request {
    std::optional<bool> childDirected;
    std::map<std::string, std::string> extras;
  };

  /// Any of them may be empty.
  struct Callbacks {
    std::function<void()> loaded, opening, closed, leavingApplication;
    std::function<void(std::string message)> failedToLoad, failedToShow;
    std::function<void(std::string type, double amount)> earnedReward;
  };

  virtual ~MobileAdsNetwork() = default;

  virtual void Initialize(const Configuration& configuration, std::function<void()> done) = 0;

  virtual Ad CreateBanner(const std::string& unit, BannerSize size, BannerPosition position) = 0;
  virtual Ad CreateInterstitial(const std::string& unit) = 0;
  virtual Ad CreateRewarded(const std::string& unit) = 0;

  virtual void Load(Ad ad, const Request& request, Callbacks callbacks) = 0;
  virtual void Show(Ad ad) = 0;
  /// For a banner.
  virtual void Hide(Ad ad) = 0;
  virtual void Destroy(Ad ad) = 0;
};

}  // namespace quillomar
