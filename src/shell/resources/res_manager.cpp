/*
 * Keeps one table of loaded records and one of claimed keys, and lets a limited number of reads
 * run at once. LoadAsset answers from the first table, starts Load for a new key, or has WaitFor
 * watch a key that is already claimed. Load takes a place, reads, stores the record and calls
 * back. The tables are static while the count of reads belongs to the instance, and DisposeAll
 * resets all three together.
 */
#include "shell/resources/res_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/service.h"
#include "shell/resources/asset_reader.h"

namespace quillomar {

std::string ResManager::Asset::pathName() const {
  return path == AssetPath::Resources ? "Resources" : "StreamingAssets";
}

Ref<ResManager> ResManager::Instance() {
  // While a scene is being built, Created is put off and cannot be the one to set this.
  if (!m_instance) m_instance = Object::Create("[ResManager]")->Add<ResManager>();
  return m_instance;
}

void ResManager::Created() {
  static const AtShutdown forgetTables([] {
    m_LoadedKV.clear();
    m_LoadingAssets.clear();
  });
  // A second manager removes its own object before it can subscribe to scene changes.
  if (m_instance && m_instance.get() != this) return Destroy(object());
  m_instance = this;
  object()->name = "[ResManager]";
  object()->persistent = true;
  scene::loaded().Add(this, [this] {
    if (disposeAssetsOnSceneLoad) DisposeAll(false);
  });
}

void ResManager::LoadAsset(AssetPtr asset, AssetCallback onLoaded) {
  if (!onLoaded) onLoaded = [](AssetPtr) {};
  if (const AssetPtr loaded = GetAsset(asset->url, asset->path)) return onLoaded(loaded);
  // The key is claimed until the record is stored, or a second load would replace it in the table.
  const bool isFirst = m_LoadingAssets.try_emplace(asset->key(), asset).second;
  StartRoutine(isFirst ? Load(asset, onLoaded) : WaitFor(asset->key(), onLoaded));
}

void ResManager::LoadGroup(const AssetGroup& assetGroup,
                           std::function<void(const AssetGroup&)> onLoaded,
                           std::function<void(const AssetGroup&, float)> onProgress) {
  if (assetGroup.empty() && onLoaded) return onLoaded(assetGroup);
  // The callbacks may run long after the caller's list is gone, so they share a copy of it.
  const auto group = std::make_shared<const AssetGroup>(assetGroup);
  const auto remaining = std::make_shared<std::size_t>(group->size());
  for (const AssetPtr& asset : *group) {
    LoadAsset(asset, [=](AssetPtr) {
      const auto left = static_cast<float>(--*remaining);
      // In a group of four, the first load to finish leaves 3 and reports 0.25, and the last
      // reports 1.
      if (onProgress) onProgress(*group, 1 - left / static_cast<float>(group->size()));
      if (left == 0 && onLoaded) onLoaded(*group);
    });
  }
}

Routine ResManager::Load(AssetPtr asset, AssetCallback onLoaded) {
  // A place that comes free is taken in the next frame, unless another load gets there first.
  while (isBusy()) {
    while (isBusy()) co_await EndOfFrame();
    co_await NextFrame();
  }
  AssetReader reader(asset, priorityLoadEncrypted);
  ++m_CurrentCount;
  co_await reader.Read();
  // The place is given back before a sheet is built, so building does not hold up other reads.
  --m_CurrentCount;
  if (reader.hasSheetToBuild()) co_await reader.BuildSheet();

  // The claim is dropped on failure too, so a later request can try the key again.
  m_LoadingAssets.erase(asset->key());
  if (reader.succeeded()) {
    // The record is stored before the callback, which can therefore already find it with GetAsset.
    m_LoadedKV[asset->key()] = asset;
    onLoaded(asset);
  } else if (debug && !reader.error().empty()) {
    log::Error(reader.error());
  }
}

// Watches the table of loaded records, so the caller gets the very record that another load
// stored.
Routine ResManager::WaitFor(std::string key, AssetCallback onLoaded) {
  while (!m_LoadedKV.contains(key)) co_await NextPhysicsStep();
  onLoaded(m_LoadedKV.at(key));
}

ResManager::AssetPtr ResManager::GetAsset(const std::string& url, AssetPath path) const {
  // The temporary record only serves to build the key, such as `StreamingAssetscomm/openBook.png`.
  // Type and `cached` are not part of it, so requests that differ only in those share a record.
  const auto found = m_LoadedKV.find(Asset(url, {}, path, false).key());
  return found == m_LoadedKV.end() ? nullptr : found->second;
}

void ResManager::DisposeAsset(Asset& asset) {
  if (asset.texture) asset.texture->Destroy();
  asset.texture = nullptr;
  asset.sprite = nullptr;
  asset.sprites.clear();
  // This comes last because the table may hold the record's last owner, and `asset` would then
  // dangle.
  m_LoadedKV.erase(asset.key());
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
  if (const AssetPtr asset = GetAsset(url, path)) DisposeAsset(*asset);
}

void ResManager::DisposeAll(bool containCache) {
  StopAllRoutines();
  // Stopped routines can no longer give back their places or claims. Without these resets the
  // places would stay taken, and new requests for those keys would wait for loads that are gone.
  m_CurrentCount = 0;
  m_LoadingAssets.clear();
  // The table is moved out first, because DisposeAsset erases from `m_LoadedKV` and would upset a
  // loop over it.
  for (const auto& [key, asset] : std::exchange(m_LoadedKV, {})) {
    if (containCache || !asset->cached) DisposeAsset(*asset);
  }
}

}  // namespace quillomar
