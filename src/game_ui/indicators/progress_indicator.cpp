/*
 * Drives a keyed progress bar from bus events. For the key on display, setProgress records how
 * much fill is still owed, and Tick pays it out at m_speed a frame; switching to another key jumps
 * straight to its value. An empty current key halts Tick, and hiding, removing a key and
 * progressFromTo all rely on that. Once the bar is full, its key moves from progressDic to
 * completedProgressDic, the panel shrinks, and the fill is reset afterwards.
 */
#include "game_ui/indicators/progress_indicator.h"

#include <cmath>

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_ui/indicators/percent.h"

namespace quillomar {

void ProgressIndicator::Enabled() {
  bus::Listen(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
  bus::Listen(EVENT_HIDE_PROGRESS, this, [this] { hideProgress(); });
  bus::Listen(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
  // resetProgress is overloaded; the lambda picks the form that takes a key.
  bus::Listen(EVENT_RESET_PROGRESS, this, [this](const std::string& key) { resetProgress(key); });
  bus::Listen(EVENT_ANIMATION_PROGRESS, this, &ProgressIndicator::progressFromTo);
}

void ProgressIndicator::Disabled() {
  for (const char* event : {EVENT_SHOW_PROGRESS, EVENT_HIDE_PROGRESS, EVENT_SET_PROGRESS,
                            EVENT_RESET_PROGRESS, EVENT_ANIMATION_PROGRESS}) {
    bus::Remove(event, this);
  }
}

void ProgressIndicator::Started() {
  barWidth = progress->object()->size().x;
  // Without a mark, markRectTransform stays null and MoveMarkToFill does nothing.
  if (!mark) return;
  mark->SetActive(false);
  markRectTransform = mark;
  markStartPos = mark->anchoredPosition();
}

void ProgressIndicator::Tick() {
  // A rest smaller than one step is left over: going from 0.3 to 0.5 takes 13 steps of 0.015 and
  // stops at 0.495.
  if (m_currentProgressKey.empty() || m_tempAddPercent - m_speed < 0) return;
  m_tempAddPercent -= m_speed;
  SetFill(progress->fillAmount + m_speed);
  MoveMarkToFill();
  // The tolerance must not be smaller than m_speed, because of that leftover. A run from 0 to 1
  // ends after 66 steps at 0.99, and still counts as full.
  if (std::abs(progress->fillAmount - 1) > 0.02f) return;
  OnProgressFillDone.Raise();
  removeProgressKey(m_currentProgressKey);
  HideAndReset();
}

void ProgressIndicator::showProgress(const std::string& key) {
  if (completedProgressDic.contains(key)) return;
  addProgressKey(key);
  if (key == m_currentProgressKey) return;
  swithProgress(key, GetProgress(key));

  const Ref<Object> panel = background->object();
  panel->SetActive(true);
  tween::Stop(panel);
  panel->localScale = Vec3(0);
  tween::Scale(panel, 1.f, 0.2f).Eased(Ease::OutBack).OnComplete([mark = mark] {
    if (mark) mark->SetActive(true);
  });
}

void ProgressIndicator::hideProgress(Callback callback) {
  m_currentProgressKey.clear();
  const Ref<Object> panel = background->object();
  tween::Stop(panel);
  panel->localScale = Vec3(1);
  tween::Scale(panel, 0.f, 0.3f).Eased(Ease::InBack).OnComplete([=, mark = mark] {
    if (mark) mark->SetActive(false);
    panel->SetActive(false);
    if (callback) callback();
  });
}

void ProgressIndicator::setProgress(const std::string& key, float percent) {
  if (!progressDic.contains(key)) {
    addProgressKey(key);
  } else if (key != m_currentProgressKey) {
    swithProgress(key, percent);
  } else if (percent > progress->fillAmount) {
    // Measured from the visible fill and assigned, not added, so a new target replaces what the
    // last one still owed.
    m_tempAddPercent = percent - progress->fillAmount;
    progressDic[key] = percent;
  }
}

void ProgressIndicator::resetProgress() { swithProgress("", 0); }

void ProgressIndicator::resetProgress(const std::string& key) {
  removeProgressKey(key);
  resetProgress();
}

void ProgressIndicator::addProgressKey(const std::string& key) {
  if (!key.empty()) progressDic.emplace(key, 0);
}

// Takes the key by value: Tick passes m_currentProgressKey itself, and through a reference the
// clear below would empty the key before it is filed.
void ProgressIndicator::removeProgressKey(std::string key) {
  if (key.empty()) {
    log::Debug("this was something wrong with the key: " + key);
    return;
  }
  m_currentProgressKey.clear();
  completedProgressDic.emplace(key, 1);
  progressDic.erase(key);
}

void ProgressIndicator::swithProgress(const std::string& key, float percent) {
  m_currentProgressKey = key;
  m_tempAddPercent = 0;
  SetFill(percent);
  MoveMarkToFill();
}

void ProgressIndicator::progressFromTo(float f_from, float f_to, float dt) {
  // Without a key Tick stays out of the way, and the tween alone moves the fill.
  m_currentProgressKey.clear();
  SetFill(f_from);
  const auto get = [this] { return progress->fillAmount; };
  const auto set = [this](float fill) { SetFill(fill); };
  tween::Value(this, get, set, f_to, dt).OnComplete([this] { HideAndReset(); });
}

float ProgressIndicator::GetProgress(const std::string& key) const {
  const auto found = progressDic.find(key);
  return found == progressDic.end() ? 0 : found->second;
}

void ProgressIndicator::SetFill(float fill) {
  fill = glm::clamp(fill, 0.f, 1.f);
  progress->fillAmount = fill;
  text->text = PercentText(fill);
}

void ProgressIndicator::MoveMarkToFill() {
  if (!markRectTransform) return;
  // With a bar 400 wide and a fill of 0.25, the mark stands 100 from its start.
  markRectTransform->SetAnchoredPosition(markStartPos + Vec2(barWidth * progress->fillAmount, 0));
}

// The reset waits for the hide to finish, or the bar would be seen dropping to zero as it shrinks.
void ProgressIndicator::HideAndReset() {
  hideProgress([self = Ref(this)] { self->resetProgress(); });
}

}  // namespace quillomar
