#pragma once

#include <vector>

#include "sdk_bridge/persistent_manager.h"

namespace quillomar::stand_ins {

/// Delivers the networks' answers from another thread, as real networks do. The engine's clock says
/// when, and the frame waits for that thread, so a play-through still replays exactly and an answer
/// may touch its own network without a lock.
class Courier : public PersistentManager<Courier> {
 public:
  static constexpr char kObjectName[] = "[StandInCourier]";

  /// After real seconds, which go on behind an ad. An empty answer is passed over.
  static void Send(float seconds, Callback answer);

  void Created() override { BecomeInstance(); }
  void Tick() override;

 private:
  struct Letter {
    double due;
    Callback answer;
  };

  std::vector<Letter> m_letters;
};

/// Calls one of a network's callbacks, if the game gave it.
template <class Function, class... Args>
void Tell(const Function& callback, Args... arguments) {
  if (callback) callback(arguments...);
}

}  // namespace quillomar::stand_ins
