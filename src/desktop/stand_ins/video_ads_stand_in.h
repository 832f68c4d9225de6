#pragma once

#include <set>

#include "ads/networks/video_ad_network.h"

namespace quillomar::stand_ins {

class VideoAdsStandIn : public VideoAdNetwork {
 public:
  void Initialize(const std::string& appId, Callbacks callbacks) override;
  void Load(const std::string& placement) override;
  bool IsAvailable(const std::string& placement) const override;
  void Play(const std::string& placement, const Options& options) override;

 private:
  Callbacks m_on;
  std::set<std::string> m_playable;
};

}  // namespace quillomar::stand_ins
