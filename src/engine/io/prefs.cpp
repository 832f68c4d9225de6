/*
 * Keeps the preferences as one JSON object in memory, loaded when a key is first used and written
 * back by Save. Setters mark the store as changed only if a value really differs, and Save does
 * nothing without that mark. The data folder must be set before the first use, because the store
 * works out its path when it is made.
 */
#include "engine/io/prefs.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/io/files.h"

namespace quillomar::prefs {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Store {
  fs::path path = app::dataFolder() / "preferences.json";
  Json values = Json::object();
  bool changed = false;
  bool mayOverwrite = true;
  bool failureReported = false;

  Store() {
    if (std::error_code error; !fs::exists(path, error)) return;
    // A failed parse gives a discarded value instead of throwing. That is no object, so damaged
    // text and valid JSON of another kind, such as a list, both end in SetAside.
    Json stored = Json::parse(files::Read(path).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (stored.is_object()) {
      values = std::move(stored);
    } else {
      SetAside();
    }
  }

  void SetAside() {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
    // so on.
    for (int n = 2; fs::exists(aside, error); ++n) {
      aside = path.string() + ".damaged" + std::to_string(n);
    }
    fs::rename(path, aside, error);
    // If the move failed, the old file is still in place, and Save must leave it alone for the
    // rest of this run.
    mayOverwrite = !error;
    log::Warning("Cannot read " + path.string() + ", so the game starts afresh. " +
                 (error ? "Move it away to save again." : "It is kept as " + aside.string()));
  }

  void Set(const std::string& key, const Json& value) {
    // A new key starts as null and so counts as a change, while storing 3 over 3 does not.
    changed |= std::exchange(values[key], value) != value;
  }
};

Json Get(const std::string& key) { return Service<Store>().values.value(key, Json()); }

}  // namespace

bool Has(const std::string& key) { return !Get(key).is_null(); }

int GetInt(const std::string& key, int fallback) {
  const Json value = Get(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json value = Get(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Service<Store>().Set(key, value); }
void SetString(const std::string& key, const std::string& value) {
  Service<Store>().Set(key, value);
}

void Save() {
  Store& store = Service<Store>();
  if (!store.changed || !store.mayOverwrite) return;
  // Text that is not valid UTF-8 has its bad bytes replaced, where the default handler would throw
  // and lose the whole save.
  const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace);
  const std::error_code error = files::Write(store.path, text + "\n");
  // A failed write leaves the mark set, so the next Save tries again.
  store.changed = static_cast<bool>(error);
  if (error && !std::exchange(store.failureReported, true)) {
    log::Warning("Cannot save progress to " + store.path.string() + ": " + error.message());
  }
}

}  // namespace quillomar::prefs
