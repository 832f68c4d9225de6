#pragma once

#include <string>
#include <string_view>

namespace quillomar {

/// The address of a page that comes with the game, such as "privacy", for the browser.
std::string ShippedPageUrl(std::string_view page);

}  // namespace quillomar
