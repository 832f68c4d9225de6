/*
 * Reads whole files into memory, and replaces files by way of a draft that is renamed into place.
 */
#include "engine/io/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace quillomar::files {
namespace {

std::error_code WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return {errno, std::generic_category()};
  // Each step hands the bytes on: from the stdio buffer to the system, and from there to the disk.
  // They must arrive before Write renames the draft, or a crash could leave the new name on
  // incomplete data.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Taken before fclose, which may change errno.
  const std::error_code error(written ? 0 : errno, std::generic_category());
  std::fclose(file);
  return error;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code Write(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error;

  // The draft lies in the same folder, so the rename stays within one file system and swaps the
  // file in a single step.
  const std::filesystem::path draft = path.string() + ".new";
  error = WriteThrough(draft, bytes);
  if (!error) std::filesystem::rename(draft, path, error);
  // A separate code, so that the caller gets the first failure and not the outcome of the
  // clean-up.
  if (std::error_code ignored; error) std::filesystem::remove(draft, ignored);
  return error;
}

}  // namespace quillomar::files
