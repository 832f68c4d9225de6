#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game_ui/story/script_table.h"

namespace quillomar {

/// A chat as on a phone. Each tap on the child "Mask" adds the next message to the column
/// "Mask/Content" and types it while its voice plays.
class MessageView : public Component {
 public:
  /// A row of the message list.
  struct MessageData {
    /// 1 is sent by the player's side; anything else is received.
    int roleIndex = 0;
    std::string voFileName;
    std::string voText;
  };

  Ref<Object> handClickTip;
  /// A list with a short row or a bad number is refused, and the first tap then ends the chat.
  std::optional<TextAsset> messageCsv;
  /// For the scene's own use.
  std::vector<SpritePtr> headIconSprites;
  std::vector<MessageData> messageDatas;
  float messageContentStartYPos = 0;
  /// The last message's voice has ended.
  Event<> OnMessageFinished;

  /// Offers the first tap.
  void StartMessage();
  void OnMessageViewClick();
  void ShowNextMessage();
  void AddNewMessage(int index, const std::string& text, const std::string& vofName);
  /// Scrolls the column by as much as its messages overflow it.
  void CheckMessageViewDisplay();
  /// Offers the next tap, or ends the chat.
  void CheckMessageFinished();

  void Created() override;
  void Started() override;

 private:
  Routine OfferFirstTap();
  void OfferTap(bool offered);

  Ref<Object> _messageContent;
  Ref<Image> _messageClickView;
  int _currentMessageIndex = 0;
};

}  // namespace quillomar
