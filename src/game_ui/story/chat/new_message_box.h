#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillomar {

/// One message of a chat, whose head and bubble grow as it appears.
class NewMessageBox : public Component {
 public:
  /// Found at creation: the child "HeadIcon", and the text inside the child "TextBG".
  Ref<Image> headIcon;
  Ref<Text> messageText;

  void Created() override;
  void Started() override;

 private:
  Ref<Object> bubble() const { return messageText->object()->parent(); }
};

}  // namespace quillomar
