#include "engine/io/streaming.h"

#include "engine/core/app.h"
#include "engine/io/files.h"

namespace quillomar {

std::string StreamingAssetsFolder() { return app::assetsFolder() / "streaming"; }

// The files are small and local, so reading one at once costs less than a thread would. Callers
// still wait their frame, which keeps a replay exact.
FileRequest::FileRequest(std::string url) : m_url(std::move(url)) {
  if (auto bytes = files::Read(m_url)) {
    m_bytes = std::move(*bytes);
  } else {
    m_error = "Missing file: " + m_url;
  }
}

TexturePtr FileRequest::texture() {
  if (!m_error.empty()) return nullptr;
  TexturePtr texture = Texture::FromFileBytes(m_bytes, m_url.substr(m_url.rfind('/') + 1));
  if (!texture) m_error = "Damaged picture: " + m_url;
  return texture;
}

}  // namespace quillomar
