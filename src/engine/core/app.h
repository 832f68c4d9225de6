#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.h"

/// What the running program offers the game.
namespace quillomar::app {

/// Holds resources/ and streaming/.
const std::filesystem::path& assetsFolder();
/// Where the game may keep files of its own.
const std::filesystem::path& dataFolder();
void SetFolders(std::filesystem::path assets, std::filesystem::path data);

/// Shows a page in the browser, and answers whether that worked.
bool OpenUrl(const std::string& url);
/// The platform says how. Until it has, no page opens, which keeps tests from starting a browser.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

/// Asks the platform to end the game after this frame.
void Quit();
bool quitRequested();

/// Hands work to the main thread, which does it at the start of its next frame. A copy may be used
/// from any thread and may outlive the engine; work posted after the engine's end is dropped.
using Mailbox = std::function<void(Callback)>;
/// Call it on the main thread.
Mailbox mailbox();

/// For the frame loop.
void RunPostedWork();

}  // namespace quillomar::app
