#pragma once

#include <set>

#include "ads/networks/cross_promo_network.h"

namespace quillomar::stand_ins {

class CrossPromoStandIn : public CrossPromoNetwork {
 public:
  void Start(const std::string& appId, const std::string& appSignature,
             Callbacks callbacks) override;
  void CacheInterstitial(const std::string& location) override;
  void SetAutoCache(bool enabled) override { m_autoCache = enabled; }
  void ShowInterstitial(const std::string& location) override;

 private:
  Callbacks m_on;
  std::set<std::string> m_cached;
  bool m_autoCache = false;
};

}  // namespace quillomar::stand_ins
