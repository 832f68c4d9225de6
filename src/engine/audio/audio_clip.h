#pragma once

#include <memory>
#include <string>

namespace quillomar {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound. Its length comes from the file's own figures, so it is known without a sound card.
class AudioClip {
 public:
  /// From the bytes of an Ogg Vorbis or WAV file; null when they are damaged.
  static AudioClipPtr FromFileBytes(std::string bytes, std::string name);
  ~AudioClip();

  std::string name;
  /// In seconds.
  float length() const { return m_length; }
  static std::size_t liveCount();

  /// The file, still encoded.
  const std::string& bytes() const { return m_bytes; }

 private:
  AudioClip(std::string bytes, std::string name, float length);

  std::string m_bytes;
  float m_length;
};

}  // namespace quillomar
