/*
 * Builds a file address from the absolute path of a page in the "pages" folder, escaping the bytes
 * that are not plain in a URL.
 */
#include "shell/promo/shipped_page.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/app.h"

namespace quillomar {

std::string ShippedPageUrl(std::string_view page) {
  constexpr std::string_view kPlainMarks = "/-._~";
  const auto file = app::assetsFolder() / "pages" / fmt::format("{}.html", page);
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(file).string()) {
    // std::isalnum must not get a negative value, which a char above 127 may be. A space becomes
    // "%20".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) || kPlainMarks.find(c) != kPlainMarks.npos;
    url += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return url;
}

}  // namespace quillomar
