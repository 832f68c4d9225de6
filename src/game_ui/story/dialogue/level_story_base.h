#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game_ui/story/dialogue/armature.h"
#include "game_ui/story/dialogue/bottom_text.h"
#include "game_ui/story/dialogue/sound_time_line_player.h"
#include "game_ui/story/script_table.h"
#include "interaction/sprite_touch.h"

namespace quillomar {

/// Plays a scripted dialogue with the characters below its object. Each step waits for the caption
/// box's next button, or for a tap on the object that the script names.
class LevelStoryBase : public Component {
 public:
  /// The side of a step's caption. NONE looks like RIGHT.
  enum class DD { NONE = -1, LEFT, RIGHT };

  Ref<BottomText> bottomText;
  TextAsset dialogueCsv;
  /// By the steps' `role`; null where the picture is missing.
  std::map<std::string, SpritePtr> headIconSprites;
  Event<> OnStoryEnd;
  /// A character starts a step's animation.
  Event<Ref<Object>, std::string> OnPlayAnimationCallBack;
  /// The first character of each kind.
  Ref<Armature> mainArmature;
  Ref<Skeleton> mainSkAnimation;

  virtual void CollectAnimators();
  virtual void PrepareStory();
  virtual void StartStory() { object()->SetActive(true); }
  /// A script that is refused has no steps, so its story ends as soon as it begins.
  virtual void ReadData();
  virtual void OnInteraction(Ref<SpriteTouch> touch);
  /// Plays the next step.
  virtual Routine StartDialogue();
  /// Plays the step's animation on the characters that have it, and hides the others.
  virtual void CheckRoleAnimation(const TimeLineData& data);
  /// Goes on to the next step, or ends the story after the last.
  virtual void Skip();
  virtual void SkipAll();
  virtual void OnStoryFinish();

  void Created() override { CollectAnimators(); }
  void Started() override { PrepareStory(); }

 protected:
  int _totalDialogueCount = 0;

 private:
  /// Empty when the step names none, or one that is missing.
  Ref<Object> TapObjectOf(const TimeLineData& data) const;
  void ListenForTap(Ref<Object> target);
  void OfferTapObject(const TimeLineData& data);
  /// Shows the character if it has the clip and hides it if not, and answers which.
  bool Cast(Ref<Skeleton> character, const std::string& clip);

  std::deque<DD> _direction;
  std::map<std::string, Ref<Object>> _interactionGo;
  std::vector<Ref<Armature>> _armatures;
  std::vector<Ref<Skeleton>> _skAnimations;
  /// The steps not yet played.
  std::deque<TimeLineData> _datas;
  std::map<std::string, Vec3> _armaturesScale;
  /// The running step's tap object, until it is tapped. A character whose animation ends after
  /// that, or after the story, must not bring it back.
  Ref<Object> m_awaitedTap;
};

}  // namespace quillomar
