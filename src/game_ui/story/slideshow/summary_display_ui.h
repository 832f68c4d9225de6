#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillomar {

/// A slideshow that plays once: a strip of pictures slides on while a voice reads each caption.
///
/// Its children are the cover "FrontBG", the frame "BG" and the button "SkipNextBtn". The frame
/// holds the caption plate "TextBG" and the strip "DisplayMask/Display", which moves on by one
/// picture for the first slide too.
class SummaryDisplayUI : public Component {
 public:
  /// Slides are shown only while somebody listens to `OnFinished`.
  Event<> OnFinished, OnSkiped;
  std::string startSoundPath;
  /// The slides' voices are this followed by 1, 2 and so on.
  std::string soundPath;
  /// Loops while the slides play.
  std::string typeSoundPath;
  /// One caption for each slide.
  std::vector<std::string> displayStrings;
  /// The next slide.
  int soundIndex = 0;

  /// Opens the show and then plays the slides.
  void Show();
  /// Fades the cover out and plays the slides.
  void ShowText();
  void ShowNextDisplayImage();
  void Skip();

  Routine StartDisplay();
  Routine StartText();
  static Routine DelayCall(float delay, Callback callback) {
    return After(delay, std::move(callback));
  }

  void Created() override;

 private:
  /// The child "Mask", if there is one.
  Ref<Object> _maskImage;
  Ref<Image> _BGImage, _nextBgImage, _textBgImage, _btnSkip;
  Ref<Text> _nextText;
  Ref<Object> _displayParent;
  std::string _currentSoundName;
  RoutineId m_displayRoutine = 0;
  RoutineId m_textRoutine = 0;
};

}  // namespace quillomar
