#pragma once

#include <functional>
#include <map>
#include <string>

namespace quillomar {

/// The network of rewarded and interstitial videos, each known by its placement. It is called on
/// the main thread and may call back on any.
class VideoAdNetwork {
 public:
  using Options = std::map<std::string, std::string>;

  struct Callbacks {
    std::function<void()> initialized;
    std::function<void(std::string placement)> adStarted;
    std::function<void(std::string placement, bool completedView)> adFinished;
    std::function<void(std::string placement, bool playable)> playableChanged;
  };

  virtual ~VideoAdNetwork() = default;

  virtual void Initialize(const std::string& appId, Callbacks callbacks) = 0;
  virtual void Load(const std::string& placement) = 0;
  virtual bool IsAvailable(const std::string& placement) const = 0;
  virtual void Play(const std::string& placement, const Options& options) = 0;
};

}  // namespace quillomar
