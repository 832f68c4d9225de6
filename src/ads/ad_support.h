#pragma once

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "sdk_bridge/ad_type.h"

namespace quillomar::ads {

/// Wraps a network callback so that it runs on the main thread, and only while `owner` lives. The
/// wrapper touches nothing of the game, so any thread may call it, even after the engine's end.
template <class Handler>
auto OnMainThread(Ref<Entity> owner, Handler handler) {
  return [=, post = app::mailbox()](auto... arguments) {
    post([=] {
      if (owner) Guarded(owner, [&] { handler(arguments...); });
    });
  };
}

/// What the Android side gives as the identifiers of a kind of ad.
std::string IdString(AdType type);
/// At each comma, without trimming. There is always at least one piece.
std::vector<std::string> SplitIds(const std::string& ids);

}  // namespace quillomar::ads
