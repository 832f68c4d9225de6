#include "desktop/stand_ins/courier.h"

#include <thread>

#include "engine/core/clock.h"

namespace quillomar::stand_ins {

void Courier::Send(float seconds, Callback answer) {
  if (answer) Instance()->m_letters.push_back({clock::realTime() + seconds, std::move(answer)});
}

void Courier::Tick() {
  std::vector<Callback> due;
  std::erase_if(m_letters, [&](const Letter& letter) {
    const bool isDue = letter.due <= clock::realTime() + clock::kSlack;
    if (isDue) due.push_back(letter.answer);
    return isDue;
  });
  if (due.empty()) return;
  std::thread([&] {
    for (const Callback& answer : due) answer();
  }).join();
}

}  // namespace quillomar::stand_ins
