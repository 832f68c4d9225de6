#pragma once

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "desktop/stand_ins/ad_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "sdk_bridge/global_manager.h"
#include "sdk_bridge/plugin_manager.h"
#include "support/game_test.h"

namespace quillomar {

/// An ad manager that has not started yet, over the stand-in networks.
class AdsTest : public GameTest {
 protected:
  using Lines = std::vector<std::string>;

  AdsTest() : GameTest(true) {
    GlobalManager::Instance();
    script.called.Bind([this](std::string call) { m_calls.push_back(call); });
    Note(hub->OnAdsFailedHandler, "failed ");
    Note(hub->OnAdsShowHandler, "shown ");
    Note(hub->OnAdsRemoveHandler, "closed ");
    hub->OnAdsRewardHandler.Add(hub, [this](std::string item, int amount, bool complete) {
      m_reports.push_back(fmt::format("{} {} {}", item, amount, complete));
    });
  }

  // What the networks were asked, and what the game was told, since the last look.
  Lines Calls() { return std::exchange(m_calls, {}); }
  Lines Reports() { return std::exchange(m_reports, {}); }

  // Four seconds outlast the networks' staggered waits, which end before 3; the calls and reports
  // of the loading are then thrown away.
  void Preload() {
    Play(4);
    Calls();
    Reports();
  }

  // The button is looked up after the wait, so an ad that comes up during it is closed too.
  void CloseAdAfter(float seconds) {
    Play(seconds);
    Tap(At(scene::Find("/StandInAd/Card/CloseBtn")));
    Frames(1);
  }

  stand_ins::AdScript& script = stand_ins::AdScript::Get();
  std::map<int, std::string>& ids = stand_ins::Android().adIds;
  Ref<AdsManager> ads = AdsManager::Instance();
  Ref<PluginManager> hub = PluginManager::Instance();

 private:
  void Note(Event<AdType>& event, std::string what) {
    event.Bind([=, this](AdType type) { m_reports.push_back(what + NameOf(type)); });
  }

  Lines m_calls, m_reports;
};

}  // namespace quillomar
