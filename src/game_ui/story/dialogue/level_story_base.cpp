/*
 * Runs a dialogue as a queue of steps. ReadData fills _datas and _direction side by side, and
 * StartDialogue takes one entry from the front of both. A step plays its animations, sounds and
 * voice, and then waits for the next button, which leads to Skip, or for a tap, which leads to
 * OnInteraction. Both stop the running routines before they begin another step. PrepareStory has
 * to run before the first step, since an empty queue ends the story.
 */
#include "game_ui/story/dialogue/level_story_base.h"

#include <set>

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game_ui/base_game_ui_controller.h"
#include "game_ui/story/dialogue/audio_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/resources/sprite_loader.h"

namespace quillomar {
namespace {

using DD = LevelStoryBase::DD;

DD SideOf(const std::string& direction, const std::string& place) {
  if (direction == "Left") return DD::LEFT;
  if (direction == "Right") return DD::RIGHT;
  // An unknown word is logged with its place in the script and then counts as NONE, so the step
  // still plays.
  if (direction != "None" && !direction.empty()) {
    log::Error("无效的方向名字! " + direction + " (" + place + ")");
  }
  return DD::NONE;
}

void AddPlaceholder(Ref<Object> story, const std::string& name) {
  const Ref<Object> placeholder = Object::Create(name, story);
  placeholder->Add<CircleCollider>()->isTrigger = true;
  placeholder->Add<SpriteTouch>()->layerMask = 1;
}

void HideHandClickTip() {
  if (const auto ui = BaseGameUIController::Published()) ui->HideHandClickTip();
}

}  // namespace

// ---- Preparing

void LevelStoryBase::CollectAnimators() {
  _armatures = object()->GetAllInChildren<Armature>();
  _skAnimations = object()->GetAllInChildren<Skeleton>();
  // An armature is a skeleton too, so the second search finds it again. Left in, it would be cast
  // and played twice for each step.
  std::erase_if(_skAnimations, [](Ref<Skeleton> player) { return bool(player.As<Armature>()); });
  if (!_armatures.empty()) mainArmature = _armatures.front();
  if (!_skAnimations.empty()) mainSkAnimation = _skAnimations.front();
}

void LevelStoryBase::PrepareStory() {
  ReadData();
  bottomText->OnNextClick.Add(this, &LevelStoryBase::Skip);
}

void LevelStoryBase::ReadData() {
  const std::vector<TimeLineData> steps =
      SoundTimeLinePlayer::Instance()->ReadVoiceData(dialogueCsv.text, dialogueCsv.name);
  _datas.assign(steps.begin(), steps.end());
  _totalDialogueCount = static_cast<int>(steps.size());

  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& role = steps[i].role;
    if (!role.empty() && !headIconSprites.contains(role)) {
      // A missing picture is stored as null, so it is not sought again for later steps.
      headIconSprites[role] = SpriteLoader::LoadSprite(role);
    }
    _direction.push_back(SideOf(steps[i].direction, DescribeRecord(dialogueCsv.name, i)));
  }

  std::set<std::string> sought;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& name = steps[i].interaction;
    // Steps may share an object. Handling a name once gives it one listener, or one placeholder if
    // it is missing.
    if (name.empty() || !sought.insert(name).second) continue;
    if (const Ref<Object> target = scene::Find(name)) {
      _interactionGo[name] = target;
      target->SetActive(false);
      ListenForTap(target);
    } else {
      log::Error("缺少交互对象: " + name + " (" + DescribeRecord(dialogueCsv.name, i) + ")");
      log::Error("已经创建好，编辑器状态下复制保存即可！ ");
      // The placeholder is not entered in _interactionGo, so in this run its steps still count as
      // having no tap object.
      AddPlaceholder(object(), name);
    }
  }
  log::Debug("Data Readed!");
}

// ---- Steps

Routine LevelStoryBase::StartDialogue() {
  if (_datas.empty()) co_return SkipAll();
  co_await Seconds(0.1f);
  // A second run, begun within that wait, may have taken the last step.
  if (_datas.empty()) co_return;

  const TimeLineData step = std::move(_datas.front());
  const bool right = _direction.front() != DD::LEFT;
  _datas.pop_front();
  _direction.pop_front();

  CheckRoleAnimation(step);
  for (const SoundTimeLinePlayer::SoundEffect& effect : step.soundEffects) {
    // These delays count from here, not from the start of the voice.
    AudioHelper::Instance()->PlaySoundEffect(effect.path, 1, effect.delay);
  }

  // A step whose tap object is missing waits for the next button instead.
  const bool waitsForTap = bool(TapObjectOf(step));
  // Without both a voice and a caption there is no line whose end could offer the button, so a
  // short wait does it.
  if (step.filePath.empty() || step.text.empty()) {
    if (!step.filePath.empty()) {
      AudioHelper::Instance()->PlaySoundEffect(step.filePath, 1, step.delay);
    }
    co_await Seconds(0.5f);
    if (!waitsForTap) bottomText->ShowNext();
    co_return;
  }

  // The audio helper keeps this callback and may run it after the story is gone, so it holds the
  // box itself and not the story.
  const Callback stepDone = [box = bottomText, waitsForTap] {
    if (box) waitsForTap ? box->HideText() : box->ShowNext();
  };
  if (step.delay > 0) co_await Seconds(step.delay);
  const float length =
      AudioHelper::Instance()->PlaySoundEffectWithText(step.filePath, step.text, right, stepDone);
  co_await Seconds(length + 0.5f);
}

void LevelStoryBase::CheckRoleAnimation(const TimeLineData& data) {
  const Ref<LevelStoryBase> self = this;
  m_awaitedTap = TapObjectOf(data);
  bool anyonePlays = false;

  for (const Ref<Armature>& armature : _armatures) {
    if (!Cast(armature, data.animation)) continue;
    anyonePlays = true;
    OnPlayAnimationCallBack.Raise(armature->object(), data.animation);
    // This report is not one of the story's routines, so StopAllRoutines does not hold it back. It
    // may come after the story is gone, or during a later step, which OfferTapObject tells by
    // m_awaitedTap.
    armature->PlayOnce(data.animation, [=] {
      if (!data.endAnimation.empty()) {
        armature->Play(data.endAnimation, Armature::kDefaultCrossFade);
      }
      if (self) self->OfferTapObject(data);
    });
  }
  for (const Ref<Skeleton>& skeleton : _skAnimations) {
    if (!Cast(skeleton, data.animation)) continue;
    anyonePlays = true;
    // The wait below lasts as long as the clip does at normal speed.
    skeleton->timeScale = 1;
    OnPlayAnimationCallBack.Raise(skeleton->object(), data.animation);
    skeleton->PlayOnce(data.animation);
    // Leaving the step stops this routine, and the end animation is then not played.
    StartRoutine(After(skeleton->FindClip(data.animation)->duration, [=] {
      if (!data.endAnimation.empty()) skeleton->PlayOnce(data.endAnimation);
      self->OfferTapObject(data);
    }));
  }
  // With no animation to end, the tap object would never appear.
  if (!anyonePlays) OfferTapObject(data);

  // A step without a role keeps the head of the step before.
  if (const Ref<Image> head = bottomText->headIcon; head && !data.role.empty()) {
    head->sprite = headIconSprites[data.role];
    head->SetEnabled(head->sprite != nullptr);
  }
}

bool LevelStoryBase::Cast(Ref<Skeleton> character, const std::string& clip) {
  if (!character || character->clips.empty()) return false;
  const Ref<Object> body = character->object();
  // Only the first scale seen is kept, because hiding sets it to 0. A character of scale 0.8 that
  // sits out one step comes back at 0.8.
  const Vec3 scale = _armaturesScale.try_emplace(body->name, body->localScale).first->second;
  const bool plays = character->FindClip(clip) != nullptr;
  if (plays) body->SetActive(true);
  body->localScale = plays ? scale : Vec3(0);
  return plays;
}

// ---- Tap objects

Ref<Object> LevelStoryBase::TapObjectOf(const TimeLineData& data) const {
  // ReadData enters no empty name, so a step without an interaction finds nothing here.
  const auto found = _interactionGo.find(data.interaction);
  return found == _interactionGo.end() ? nullptr : found->second;
}

void LevelStoryBase::ListenForTap(Ref<Object> target) {
  const Ref<SpriteTouch> touch = target->Get<SpriteTouch>();
  if (!touch) return;
  // An object may be offered by several steps, and a second listener would make one tap advance
  // the story twice.
  touch->onClick.RemoveOwnedBy(this);
  touch->onClick.Add(this, [this, touch] { OnInteraction(touch); });
}

void LevelStoryBase::OfferTapObject(const TimeLineData& data) {
  const Ref<Object> target = TapObjectOf(data);
  // Several characters may end their clips in one step; the first one shows the object, and the
  // others find it active.
  if (!target || target != m_awaitedTap || target->activeSelf()) return;
  target->SetActive(true);
  // An earlier step may have used the same object, and its tap dropped the listeners.
  ListenForTap(target);
  if (const auto ui = BaseGameUIController::Published()) ui->ShowHandClickTip(target->position());
}

void LevelStoryBase::OnInteraction(Ref<SpriteTouch> touch) {
  AudioManager::Instance()->PlaySoundEffect("UI/button");
  touch->onClick.RemoveAll();
  touch->object()->SetActive(false);
  HideHandClickTip();
  m_awaitedTap = nullptr;
  // A line that is speaking, or has yet to, would end by hiding the next step's caption and button.
  StopAllRoutines();
  // This ends a pending voice line, whose callback hides the caption, before the next step begins.
  bus::Dispatch(BottomText::EVENT_SKIP_TEXT);
  StartRoutine(StartDialogue());
}

// ---- Moving on

void LevelStoryBase::Skip() {
  // The next button has already hidden the box and sent the skip event, so only the routines and
  // the queue are left to handle.
  StopAllRoutines();
  if (_datas.empty()) return OnStoryFinish();
  StartRoutine(StartDialogue());
}

void LevelStoryBase::SkipAll() {
  StopAllRoutines();
  bottomText->HideText();
  bus::Dispatch(BottomText::EVENT_SKIP_TEXT);
  // The skip may have run a line's callback that offers the next button, so the ending, which
  // hides it, has to come after.
  OnStoryFinish();
}

void LevelStoryBase::OnStoryFinish() {
  m_awaitedTap = nullptr;
  HideHandClickTip();
  // The box may serve another story, whose next button must not reach this one.
  bottomText->OnNextClick.RemoveOwnedBy(this);
  bottomText->HideNext();
  if (const Ref<Object> skipButton = scene::Find("SkipBtn")) skipButton->SetActive(false);
  // Raised last, when the tip, the button and the listener are put away, so that a listener finds
  // the box free.
  OnStoryEnd.Raise();
}

}  // namespace quillomar
