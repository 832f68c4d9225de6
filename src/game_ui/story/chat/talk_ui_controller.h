#pragma once

#include <string>

#include "engine/core/object.h"

namespace quillomar {

/// A talk between two sides. A line is a picture in the speaker's bubble and a voice; a strip and
/// the speaker's icon slide in with it.
class TalkUIController : public Component {
 public:
  enum class Person { None, Left, Right };

  /// The left speaker's bubble, whose first child has the image, with its strip and icon.
  Ref<Object> leftBg, rightTxt, leftIcon;
  /// The same for the right speaker, whose bubble is shown mirrored.
  Ref<Object> rightBg, leftTxt, rightIcon;
  Ref<Object> btnNext;
  /// Run once by the next button, and then dropped.
  Callback onNext;

  /// `infoUrl` is a streaming picture, and `soundUrl` a resource or "". A second line of the same
  /// speaker changes only the picture and the voice.
  void ShowLeft(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
  void ShowRight(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
  void ShowNextBtn();
  /// Answers once for each line.
  void OnClickNext();
  void Hide();
  /// Hides everything at once.
  void Reset();
  void StopSound();

  void Created() override;

 private:
  struct Speaker {
    Person person;
    Ref<Object> bubble, strip, icon;
    /// Where the icon stands: -1 is the left. The strip stands opposite.
    float side;
  };

  Speaker left() const { return {Person::Left, leftBg, rightTxt, leftIcon, -1}; }
  Speaker right() const { return {Person::Right, rightBg, leftTxt, rightIcon, 1}; }
  Routine Speak(Speaker speaker, std::string infoUrl, std::string soundUrl, bool showIcon);
  void Show(const Speaker& speaker, const std::string& infoUrl, const std::string& soundUrl,
            bool showIcon);

  Person m_currPersion = Person::None;
  std::string m_currentSound;
  float m_btnNextSc = 1;
};

}  // namespace quillomar
