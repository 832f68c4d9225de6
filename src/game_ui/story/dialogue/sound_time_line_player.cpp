/*
 * Turns each script row into a step, with the sound effects of the last column decoded into a
 * list. ReadRecords hands over the rows one by one and answers whether the script was sound.
 * Reading keeps no state in the component, so scripts can be read in any order.
 */
#include "game_ui/story/dialogue/sound_time_line_player.h"

#include <ranges>
#include <stdexcept>

#include "game_ui/story/script_table.h"

namespace quillomar {
namespace {

constexpr char kObjectName[] = "[SoundTimeLinePlayer]";
// The row handler reads up to row[8], so it needs this many.
constexpr std::size_t kColumns = 9;

/// An empty text has no pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

}  // namespace

Ref<SoundTimeLinePlayer> SoundTimeLinePlayer::Instance() {
  if (!m_instance) m_instance = Object::Create(kObjectName)->Add<SoundTimeLinePlayer>();
  return m_instance;
}

void SoundTimeLinePlayer::Created() {
  object()->name = kObjectName;
  m_instance = this;
}

std::vector<TimeLineData> SoundTimeLinePlayer::ReadVoiceData(const std::string& csvString,
                                                             const std::string& fileName) const {
  std::vector<TimeLineData> steps;
  const bool sound = ReadRecords({fileName, csvString}, kColumns, [&](const CSV::Row& row) {
    steps.push_back({.direction = row[0],
                     .role = row[1],
                     .delay = row[2].empty() ? 0 : ParseDecimal(row[2]),
                     .filePath = row[3],
                     .text = row[4],
                     .animation = row[5],
                     .endAnimation = row[6],
                     .interaction = row[7],
                     .soundEffects = DecodeSoundEffect(row[8])});
  });
  // Rows before the bad one are already in the list, and half a dialogue must not be played.
  if (!sound) steps.clear();
  return steps;
}

std::vector<SoundTimeLinePlayer::SoundEffect> SoundTimeLinePlayer::DecodeSoundEffect(
    const std::string& text) {
  std::vector<SoundEffect> effects;
  for (const std::string& entry : Split(text, ';')) {
    const std::vector<std::string> pieces = Split(entry, ',');
    // A semicolon at the end leaves an empty last entry, which has no pieces and is refused.
    // Pieces after the second are ignored.
    if (pieces.size() < 2) throw std::invalid_argument("bad sound effect \"" + entry + "\"");
    effects.push_back({ParseDecimal(pieces[0]), pieces[1]});
  }
  return effects;
}

}  // namespace quillomar
