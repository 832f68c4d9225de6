#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillomar::autoplay {

/// A new, empty folder that is removed again with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot make " + m_path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::string& path() const { return m_path; }

 private:
  std::string m_path = std::filesystem::temp_directory_path() / "quillomar-autoplay-XXXXXX";
};

}  // namespace quillomar::autoplay
