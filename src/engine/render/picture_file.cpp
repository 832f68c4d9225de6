/*
 * Finds a picture's size by hopping from header to header, without unpacking any image data. The
 * signature picks the PNG or the JPEG walk. Each walk checks a length against the bytes that
 * remain before it reads or skips that far, and gives nothing when the file ends too soon. PNG
 * checksums are verified up to the end chunk, while for JPEG the end marker must merely be
 * present.
 */
#include "engine/render/picture_file.h"

#include <array>
#include <cstdint>

namespace quillomar {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";
constexpr std::uint32_t kLongestSide = 8192;

constexpr auto kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    // The shift binds tighter than the exclusive or. A bit that falls out at the low end decides
    // whether the constant is mixed in.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1 ? 0xedb88320 : 0) ^ crc >> 1;
    table[byte] = crc;
  }
  return table;
}();

std::uint32_t Crc(std::string_view bytes) {
  std::uint32_t crc = ~0u;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 255] ^ crc >> 8;
  return ~crc;
}

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  // The bytes 0, 0, 1, 44 give 300. Reading them as unsigned keeps values above 127 from extending
  // their sign.
  for (const std::uint8_t byte : bytes) number = number << 8 | byte;
  return number;
}

std::optional<PictureSize> SizeFrom(std::string_view widthBytes, std::string_view heightBytes) {
  const std::uint32_t width = BigEndian(widthBytes), height = BigEndian(heightBytes);
  // Checked while still unsigned, so a huge number cannot turn negative in the cast.
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return {};
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

/// A chunk is a length, a type, the data, and a checksum of type and data.
std::optional<PictureSize> InspectPng(std::string_view chunks) {
  constexpr std::size_t kFraming = 12;
  std::optional<PictureSize> size;
  while (chunks.size() >= kFraming) {
    const std::size_t length = BigEndian(chunks.substr(0, 4));
    // Subtracting cannot underflow here, whereas adding 12 to a huge length could wrap where
    // size_t has 32 bits.
    if (length > chunks.size() - kFraming) break;
    if (Crc(chunks.substr(4, 4 + length)) != BigEndian(chunks.substr(8 + length, 4))) break;
    const std::string_view type = chunks.substr(4, 4), data = chunks.substr(8, length);
    if (type == "IHDR" && length >= 8) size = SizeFrom(data.substr(0, 4), data.substr(4, 4));
    // The size is held back until the end chunk, so a file cut off after its header gives nothing.
    if (type == "IEND") return size;
    chunks.remove_prefix(kFraming + length);
  }
  return {};
}

/// A segment is 0xff, a marker, and data that begins with its own length.
std::optional<PictureSize> InspectJpeg(std::string_view segments) {
  constexpr std::uint8_t kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2;
  while (segments.size() >= 4 && segments[0] == '\xff') {
    const std::uint8_t marker = segments[1];
    const std::size_t length = BigEndian(segments.substr(2, 2));
    if (length > segments.size() - 2) break;
    // Length (2 bytes), precision (1), height (2) and width (2) make 7. Height comes first, so it
    // sits at offset 5 and width at 7.
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame && length >= 7) {
      if (segments.rfind(kJpegEnd) == std::string_view::npos) break;
      return SizeFrom(segments.substr(7, 2), segments.substr(5, 2));
    }
    // The length counts its own two bytes but not the two before it. Even a length of 0 moves the
    // walk on.
    segments.remove_prefix(2 + length);
  }
  return {};
}

}  // namespace

std::optional<PictureSize> InspectPictureFile(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return InspectPng(bytes.substr(kPngSignature.size()));
  if (bytes.starts_with(kJpegStart)) return InspectJpeg(bytes.substr(kJpegStart.size()));
  return {};
}

}  // namespace quillomar
