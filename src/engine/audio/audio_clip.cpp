/*
 * Turns the bytes of a sound file into a clip without decoding any audio: the container's headers
 * alone give the length in seconds. FromFileBytes picks a parser by the first four bytes. Both
 * parsers read their fields through Number and finish in Quotient, and an empty result from either
 * makes the clip null.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace quillomar {
namespace {

std::size_t liveClips = 0;

/// A little-endian number; bytes past the end count as 0.
std::uint64_t Number(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size && at + i < bytes.size(); ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return value;
}

// A zero on either side counts as damage, so a file with no samples yields no clip, and neither
// does one whose rate is missing.
std::optional<float> Quotient(std::uint64_t amount, std::uint64_t perSecond) {
  if (amount == 0 || perSecond == 0) return std::nullopt;
  return static_cast<float>(amount) / static_cast<float>(perSecond);
}

/// Walks the pages to the one marked as the last, which says how many samples there are. A file
/// that was cut short has none.
std::optional<float> OggLength(std::string_view bytes) {
  constexpr std::size_t kPageHeader = 27;
  const std::size_t identification = bytes.find("\x01vorbis");
  if (identification == bytes.npos) return std::nullopt;
  for (std::size_t page = 0; bytes.substr(page).starts_with("OggS");) {
    const std::size_t segments = Number(bytes, page + 26, 1);
    // A page is the fixed header, a table with one length byte per segment, then the segments.
    // With two segments of 255 and 10 bytes it spans 27 + 2 + 265 = 294 bytes.
    std::size_t end = page + kPageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) end += Number(bytes, page + kPageHeader + i, 1);
    if (end > bytes.size()) break;
    // This bit marks a stream's last page, whose position field is the total sample count. 441000
    // samples at a rate of 44100 make 10 seconds.
    if ((Number(bytes, page + 5, 1) & 4) != 0) {
      return Quotient(Number(bytes, page + 6, 8), Number(bytes, identification + 12, 4));
    }
    page = end;
  }
  return std::nullopt;
}

std::optional<float> WavLength(std::string_view bytes) {
  std::uint64_t bytesPerSecond = 0;
  for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
    const std::size_t size = Number(bytes, chunk + 4, 4);
    if (chunk + 8 + size > bytes.size()) break;
    if (bytes.substr(chunk, 4) == "fmt ") bytesPerSecond = Number(bytes, chunk + 16, 4);
    if (bytes.substr(chunk, 4) == "data") return Quotient(size, bytesPerSecond);
    // Chunks are padded to an even size, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
    chunk += 8 + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

AudioClipPtr AudioClip::FromFileBytes(std::string bytes, std::string name) {
  const auto length = bytes.starts_with("RIFF") ? WavLength(bytes) : OggLength(bytes);
  if (!length) return nullptr;
  return AudioClipPtr(new AudioClip(std::move(bytes), std::move(name), *length));
}

AudioClip::AudioClip(std::string bytes, std::string name, float length)
    : name(std::move(name)), m_bytes(std::move(bytes)), m_length(length) {
  ++liveClips;
}

AudioClip::~AudioClip() { --liveClips; }

std::size_t AudioClip::liveCount() { return liveClips; }

}  // namespace quillomar
