#pragma once

#include <functional>
#include <string>

namespace quillomar {

/// The network of interstitials for the maker's other games. It is called on the main thread and
/// may call back on any.
class CrossPromoNetwork {
 public:
  static constexpr char kDefaultLocation[] = "Default";

  struct Callbacks {
    std::function<void(bool status)> initialized;
    std::function<void(std::string location, std::string error)> failedToLoad;
    std::function<void(std::string location)> cached, clicked;
    /// The ad is gone, whether it was clicked or closed; only the latter is also `closed`.
    std::function<void(std::string location)> dismissed, closed;
    /// Asked before each show.
    std::function<bool(std::string location)> shouldDisplay;
  };

  virtual ~CrossPromoNetwork() = default;

  virtual void Start(const std::string& appId, const std::string& appSignature,
                     Callbacks callbacks) = 0;
  virtual void CacheInterstitial(const std::string& location) = 0;
  /// Whether it caches the next ad by itself after each show.
  virtual void SetAutoCache(bool enabled) = 0;
  virtual void ShowInterstitial(const std::string& location) = 0;
};

}  // namespace quillomar
