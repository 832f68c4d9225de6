#pragma once

#include "sdk_bridge/ad_type.h"

namespace quillomar {

/// What the ads facade looks for, at run time, on the global manager's ads object. Any component
/// that offers it will do, so the bridge knows nothing of the ad layer above it.
class AdOperations {
 public:
  /// Whether a show was started.
  virtual bool ShowAds(AdType type) = 0;
  /// Whether one will show, after the loading layer.
  virtual bool ShowInterstitialWithLoading() = 0;
  virtual void RemoveAd(AdType type) = 0;

 protected:
  ~AdOperations() = default;
};

}  // namespace quillomar
