#include "desktop/stand_ins/mobile_ads_stand_in.h"

#include <stdexcept>

#include "desktop/stand_ins/ad_cards.h"
#include "desktop/stand_ins/ad_script.h"
#include "desktop/stand_ins/courier.h"

namespace quillomar::stand_ins {

using Ad = MobileAdsNetwork::Ad;

void MobileAdsStandIn::Initialize(const Configuration& asked, Callback done) {
  AdScript::Get().called.Raise("mobile initialize");
  configuration = asked;
  Courier::Send(0, std::move(done));
}

Ad MobileAdsStandIn::CreateBanner(const std::string& unit, BannerSize, BannerPosition) {
  return Create(Kind::Banner, unit);
}

Ad MobileAdsStandIn::CreateInterstitial(const std::string& unit) {
  return Create(Kind::Interstitial, unit);
}

Ad MobileAdsStandIn::CreateRewarded(const std::string& unit) {
  return Create(Kind::Rewarded, unit);
}

Ad MobileAdsStandIn::Create(Kind kind, const std::string& unit) {
  m_ads[++m_lastAd] = {kind, unit, {}, false, {}};
  return m_lastAd;
}

MobileAdsStandIn::Entry& MobileAdsStandIn::Use(Ad ad, const std::string& verb) {
  if (!m_ads.contains(ad)) throw std::logic_error("Asked to " + verb + " an ad that is gone");
  AdScript::Get().called.Raise("mobile " + verb + " " + m_ads.at(ad).unit);
  return m_ads.at(ad);
}

void MobileAdsStandIn::Load(Ad ad, const Request& asked, Callbacks callbacks) {
  Use(ad, "load").on = std::move(callbacks);
  request = asked;
  Courier::Send(AdScript::Get().loadSeconds, [this, ad, fails = AdScript::Get().failLoads] {
    if (!m_ads.contains(ad)) return;
    Entry& entry = m_ads.at(ad);
    entry.loaded = !fails;
    fails ? Tell(entry.on.failedToLoad, "No fill") : Tell(entry.on.loaded);
  });
}

void MobileAdsStandIn::Show(Ad ad) {
  Entry& entry = Use(ad, "show");
  const Callbacks on = entry.on;
  if (entry.kind == Kind::Banner) {
    if (entry.loaded && !entry.banner) entry.banner = ShowBanner();
  } else if (!std::exchange(entry.loaded, false) || AdScript::Get().failShows) {
    Courier::Send(0, [on] { Tell(on.failedToShow, "Not ready"); });
  } else if (entry.kind == Kind::Rewarded) {
    ShowRewarded(ad, on);
  } else {
    Courier::Send(0, on.opening);
    ShowAdCard("A full-screen ad would show here.", [on] { Courier::Send(0, on.closed); });
  }
}

void MobileAdsStandIn::ShowRewarded(Ad ad, const Callbacks& on) {
  Courier::Send(0, on.opening);
  ShowVideoCard("A video with a reward would play here.", [on](bool watched) {
    if (watched) Courier::Send(0, [on] { Tell(on.earnedReward, "sprinkles", 1); });
    Courier::Send(0, on.closed);
  });
  // Nobody destroys a rewarded ad: it is spent by its showing.
  m_ads.erase(ad);
}

void MobileAdsStandIn::Hide(Ad ad) { DestroyNow(Use(ad, "hide").banner); }

void MobileAdsStandIn::Destroy(Ad ad) {
  DestroyNow(Use(ad, "destroy").banner);
  m_ads.erase(ad);
}

}  // namespace quillomar::stand_ins
