#include "desktop/stand_ins/cross_promo_stand_in.h"

#include <future>

#include "desktop/stand_ins/ad_cards.h"
#include "desktop/stand_ins/ad_script.h"
#include "desktop/stand_ins/courier.h"

namespace quillomar::stand_ins {

void CrossPromoStandIn::Start(const std::string& appId, const std::string& /*appSignature*/,
                              Callbacks callbacks) {
  AdScript::Get().called.Raise("promo start " + appId);
  m_on = std::move(callbacks);
  Courier::Send(0, [this] { Tell(m_on.initialized, true); });
}

void CrossPromoStandIn::CacheInterstitial(const std::string& location) {
  const AdScript& script = AdScript::Get();
  script.called.Raise("promo cache " + location);
  Courier::Send(script.loadSeconds, [this, location, fails = script.failLoads] {
    if (fails) return Tell(m_on.failedToLoad, location, "No ad found");
    m_cached.insert(location);
    Tell(m_on.cached, location);
  });
}

void CrossPromoStandIn::ShowInterstitial(const std::string& location) {
  AdScript::Get().called.Raise("promo show " + location);
  if (m_cached.erase(location) == 0 || AdScript::Get().failShows) {
    return Courier::Send(0, [=, this] { Tell(m_on.failedToLoad, location, "Not ready"); });
  }
  // The question too comes from another thread, but its answer is needed here and now.
  if (m_on.shouldDisplay && !std::async(std::launch::async, m_on.shouldDisplay, location).get()) {
    return;
  }
  ShowAdCard("Another game by the same makers would show here.", [this, location] {
    Courier::Send(0, [this, location] {
      Tell(m_on.dismissed, location);
      Tell(m_on.closed, location);
    });
    if (m_autoCache) CacheInterstitial(location);
  });
}

}  // namespace quillomar::stand_ins
