#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/render/texture.h"

namespace quillomar {

/// The streaming-assets folder, without a slash at the end. Its pictures have 100 pixels a unit.
std::string StreamingAssetsFolder();

/// Reads one file in the background. Requests finish in the order they were made.
///
///     FileRequest request(url);
///     co_await request.Done();
///     if (TexturePtr texture = request.texture()) ...
class FileRequest {
 public:
  explicit FileRequest(std::string url);

  /// Ends in the next frame.
  Wait Done() const { return NextFrame(); }
  /// Empty when all is well. It names the file, and it is the caller's to log.
  const std::string& error() const { return m_error; }
  const std::string& bytes() const { return m_bytes; }
  /// A new texture named after the file. Null, with `error` set, when the file is missing or
  /// damaged.
  TexturePtr texture();

 private:
  std::string m_url, m_bytes, m_error;
};

}  // namespace quillomar
