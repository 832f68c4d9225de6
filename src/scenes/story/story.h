#pragma once

namespace quillomar {

/// The templates "MessageSend", "MessageRecieve" and "StoryBoardPopup".
void RegisterStory();

}  // namespace quillomar
