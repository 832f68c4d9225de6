#pragma once

#include <string>

/// Numbers and texts that survive a restart, in preferences.json of the data folder. A file that
/// cannot be understood is set aside, never overwritten, and the defaults apply.
namespace quillomar::prefs {

bool Has(const std::string& key);
/// `fallback` when the key is missing or holds the other kind of value.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

/// Writes the file, whole and atomically, if anything has changed. The engine does so as it ends.
/// A failure is reported once, and play goes on.
void Save();

}  // namespace quillomar::prefs
