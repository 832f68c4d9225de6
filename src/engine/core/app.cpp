/*
 * Holds the program-wide settings and requests in one App service, and carries work from other
 * threads to the main one. A mailbox appends callbacks to the shared Posted box under its mutex,
 * and RunPostedWork takes the whole batch out and runs it in order.
 */
#include "engine/core/app.h"

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/service.h"

namespace quillomar::app {
namespace {

struct Posted {
  std::mutex mutex;
  std::vector<Callback> work;
};

struct App {
  std::filesystem::path assets, data;
  std::function<bool(const std::string&)> urlOpener;
  bool quitRequested = false;
  std::shared_ptr<Posted> posted = std::make_shared<Posted>();
};

}  // namespace

const std::filesystem::path& assetsFolder() { return Service<App>().assets; }
const std::filesystem::path& dataFolder() { return Service<App>().data; }

void SetFolders(std::filesystem::path assets, std::filesystem::path data) {
  Service<App>().assets = std::move(assets);
  Service<App>().data = std::move(data);
}

bool OpenUrl(const std::string& url) {
  const auto& opener = Service<App>().urlOpener;
  return opener && opener(url);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
  Service<App>().urlOpener = std::move(opener);
}

void Quit() { Service<App>().quitRequested = true; }
bool quitRequested() { return Service<App>().quitRequested; }

Mailbox mailbox() {
  // The weak pointer is taken here, on the calling thread, so the returned function never touches
  // the service itself. Once the App is gone, lock() gives null and the work is dropped.
  return [box = std::weak_ptr(Service<App>().posted)](Callback work) {
    if (const auto posted = box.lock()) {
      const std::lock_guard lock(posted->mutex);
      posted->work.push_back(std::move(work));
    }
  };
}

void RunPostedWork() {
  std::vector<Callback> work;
  {
    Posted& posted = *Service<App>().posted;
    const std::lock_guard lock(posted.mutex);
    // Swapping empties the box before the calls run outside the lock. A callback may therefore
    // post again without a deadlock, and that work waits for the next run.
    work.swap(posted.work);
  }
  for (const Callback& call : work) Guarded({}, call);
}

}  // namespace quillomar::app
