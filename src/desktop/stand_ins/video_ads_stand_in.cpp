#include "desktop/stand_ins/video_ads_stand_in.h"

#include "desktop/stand_ins/ad_cards.h"
#include "desktop/stand_ins/ad_script.h"
#include "desktop/stand_ins/courier.h"

namespace quillomar::stand_ins {

void VideoAdsStandIn::Initialize(const std::string& appId, Callbacks callbacks) {
  AdScript::Get().called.Raise("video initialize " + appId);
  m_on = std::move(callbacks);
  Courier::Send(0, m_on.initialized);
}

void VideoAdsStandIn::Load(const std::string& placement) {
  const AdScript& script = AdScript::Get();
  script.called.Raise("video load " + placement);
  Courier::Send(script.loadSeconds, [this, placement, fails = script.failLoads] {
    if (IsAvailable(placement)) return;
    if (!fails) m_playable.insert(placement);
    Tell(m_on.playableChanged, placement, !fails);
  });
}

bool VideoAdsStandIn::IsAvailable(const std::string& placement) const {
  return m_playable.contains(placement);
}

void VideoAdsStandIn::Play(const std::string& placement, const Options& options) {
  AdScript::Get().called.Raise("video play " + placement);
  if (m_playable.erase(placement) == 0) return;
  Courier::Send(0, [this, placement] { Tell(m_on.playableChanged, placement, false); });
  if (AdScript::Get().failShows) return;

  Courier::Send(0, [this, placement] { Tell(m_on.adStarted, placement); });
  const std::string caption =
      options.contains("alertText") ? options.at("alertText") : "A video would play here.";
  ShowVideoCard(caption, [this, placement](bool watched) {
    Courier::Send(0, [=, this] { Tell(m_on.adFinished, placement, watched); });
  });
}

}  // namespace quillomar::stand_ins
