#include "autoplay/wild.h"

#include <fmt/format.h>

#include <map>

#include "autoplay/chores.h"
#include "autoplay/leftovers.h"
#include "autoplay/mischief.h"
#include "autoplay/party_table.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/io/prefs.h"
#include "engine/ui/pointer.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "scenes/scenes.h"
#include "shell/loading/loading.h"

namespace quillomar::autoplay {
namespace {

/// Seconds of mischief in a step, which outlast the longest animation between two steps. After
/// that the parent tries alone, so that luck cannot hide a dead end.
constexpr double kWildSeconds = 25;
/// Back and remove undo steps. One that has come up this often is left in peace, or the cake might
/// never be finished.
constexpr int kWildVisits = 6;
constexpr double kLongestRun = 2 * 3600;
/// No sound loops this long after the finger has lifted.
constexpr int kLoopGraceFrames = 10;

/// One cake's worth of play, watched frame by frame.
class WildRun {
 public:
  WildRun(Player& player, int cake, std::uint64_t seed)
      : m_player(player),
        m_cake(cake),
        m_mischief(player, seed, [this](Vec2 point) { return IsOffLimits(point); }) {
    m_player.afterFrame = [this] { AfterFrame(); };
  }
  WildRun(const WildRun&) = delete;
  WildRun& operator=(const WildRun&) = delete;
  ~WildRun() { m_player.afterFrame = nullptr; }

  void Play() {
    // After the third cake the map asks for a rating.
    if (m_mischief.OneIn(3) && !prefs::Has("play_lv_times")) prefs::SetInt("play_lv_times", 2);
    scene::Load(kLaunchScene);
    while (!m_levelEnded) TakeTurn();
    SettleOnMap();
  }

 private:
  void TakeTurn();
  void BeginStep(const std::string& step);
  void SettleOnMap();
  bool IsOffLimits(Vec2 point) const;
  void AfterFrame();
  void WatchLevel();
  void Expect(bool holds, const std::string& complaint) const {
    if (!holds) m_player.GiveUp(complaint);
  }

  Player& m_player;
  int m_cake;
  Mischief m_mischief;
  bool m_wild = true;

  std::map<std::string, int> m_visits;
  double m_stepBegan = 0;
  int m_pranksFirst = 0;

  Ref<Level1::GameViewController> m_level;
  bool m_levelBegan = false, m_levelEnded = false;
  glm::ivec2 m_countsBefore{0, 0};
  /// As of the latest frame in which the level was being left.
  std::string m_faultAtEnd = "the level was left without a loading screen";
  int m_framesLoopingAlone = 0;
};

void WildRun::TakeTurn() {
  const std::optional<Chore> chore = FindChore(m_cake);
  if (chore && chore->step != m_player.step()) BeginStep(chore->step);
  const double spent = clock::realTime() - m_stepBegan;
  Expect(spent < kWildSeconds + Player::kPatience, "nothing leads on from here");
  Expect(clock::realTime() < kLongestRun, "the steps go round in a circle");

  m_wild = spent < kWildSeconds && m_visits[m_player.step()] <= kWildVisits;
  if (m_wild && (m_pranksFirst-- > 0 || !chore || m_mischief.OneIn(3))) {
    m_mischief.Prank();
  } else if (chore) {
    chore->attempt(m_player);
  } else {
    m_player.Frames(kFramesBetweenLooks);
  }
}

void WildRun::BeginStep(const std::string& step) {
  m_player.Step(step);
  m_stepBegan = clock::realTime();
  // Some names come up in every cake more than once, and undo nothing.
  if (step.find("bar-") != step.npos || step == "frosting") ++m_visits[step];
  // Sometimes none, to get at a thing the moment that it allows it.
  m_pranksFirst = m_mischief.Roll(0, 5);
}

void WildRun::SettleOnMap() {
  m_player.Step("back-on-map");
  m_wild = true;
  for (const double end = clock::realTime() + 12; clock::realTime() < end;) m_mischief.Prank();
  m_wild = false;
  const auto closeWhatIsOpen = [&] {
    if (const auto chore = FindDismissal()) chore->attempt(m_player);
  };
  // A touch lands a moment after it is aimed, so once in a while it does choose the next cake. The
  // game must then be waiting for the flour instead.
  m_player.RepeatUntil("a cake to choose or to begin", closeWhatIsOpen, [&] {
    const std::optional<Chore> chore = FindChore(m_cake);
    return chore && (chore->step == "choose-cake" || chore->step.starts_with("use-Flour"));
  });
  Expect(Leftovers().empty(), "the game is left with " + Leftovers());
  // Asking for a rating starts the first count afresh, and turning it down twice the second.
  const glm::ivec2 counts = CakeCounts(), once = m_countsBefore + 1;
  Expect(counts.x == once.x % 3 && (counts.y == once.y || (once.x == 3 && counts.y == 0)),
         "the counts of cakes went wrong on the map");
}

/// The ways out of the level, and the cakes other than the one asked for.
bool WildRun::IsOffLimits(Vec2 point) const {
  if (m_level || m_levelEnded) {
    // By its corner, which also holds while the button drops in or the window changes.
    const Vec2 fromTopLeft =
        Vec2(point.x, screen::size().y - point.y) * (screen::canvasSize().x / screen::size().x);
    if (fromTopLeft.x < 140 && fromTopLeft.y < 140) return true;
  }
  const Ref<Object> hit = ui::Raycast(point);
  if (!hit) return false;
  if (hit->name == "HomeBtn") return true;
  if (scene::name() != "MapPage") return false;
  for (int cake = 1; cake <= 4; ++cake) {
    const bool wanted = cake == m_cake && !m_levelEnded;
    if (!wanted && hit->IsWithin(scene::Find(fmt::format("horse_{}", cake)))) return true;
  }
  return false;
}

void WildRun::AfterFrame() {
  const bool alone = !input::pointerHeld() && !LoopingSounds().empty();
  m_framesLoopingAlone = alone ? m_framesLoopingAlone + 1 : 0;
  if (m_framesLoopingAlone > kLoopGraceFrames) {
    m_player.GiveUp(LoopingSounds().front() + " goes on looping with no finger down");
  }
  if (!m_levelEnded) WatchLevel();
  m_wild ? m_mischief.Disturb() : m_mischief.CalmDown();
}

/// A change of scene sweeps blockers and sounds away, so it is the level's last frame that counts.
void WildRun::WatchLevel() {
  if (!m_levelBegan) {
    if (scene::name() != "Level1") return;
    m_levelBegan = true;
    m_level = scene::FindFirst<Level1::GameViewController>();
    m_countsBefore = CakeCounts();
  } else if (!m_level) {
    m_levelEnded = true;
    Expect(m_faultAtEnd.empty(), m_faultAtEnd);
  } else if (Loading::current && Loading::current->nextScene != "Level1") {
    const int layers = m_level->cake->childCount();
    const bool whole = m_level->butterNum == 3 && m_level->mixNum == 3 &&
                       m_level->layerNum == layers - 1 && m_level->putNum == layers - 1 &&
                       m_level->creamNum == layers - 1;
    m_faultAtEnd = Leftovers();
    if (Level1::ui()->handTip->activeSelf()) m_faultAtEnd += " a pointing hand";
    if (m_level->forwardButton->activeSelf()) m_faultAtEnd += " the Back button";
    if (!whole) m_faultAtEnd += " a step missed or done twice";
    if (CakeCounts() != m_countsBefore + 1) m_faultAtEnd += " the cake not counted once";
    if (!m_faultAtEnd.empty()) m_faultAtEnd = "the level ended with " + m_faultAtEnd;
  }
}

}  // namespace

void PlayWild(Player& player, int cake, std::uint64_t seed) { WildRun(player, cake, seed).Play(); }

}  // namespace quillomar::autoplay
