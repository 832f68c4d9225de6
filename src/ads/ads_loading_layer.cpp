/*
 * Covers the game with a layer while an ad is on its way, runs the caller's callback after a
 * delay, then takes a layer away. Each layer enters a shared list when it is created, and removal
 * takes the newest entry of that list, which need not be the layer whose callback ran.
 */
#include "ads/ads_loading_layer.h"

#include "engine/core/scene.h"
#include "engine/core/service.h"

namespace quillomar {
namespace {

constexpr float kSecondsBehindAd = 2.5f;

// The list is static, so without this its references would last beyond shutdown.
const AtShutdown forgetBlocks([] { AdsLoadingLayer::blocks.clear(); });

}  // namespace

std::vector<Ref<AdsLoadingLayer>> AdsLoadingLayer::blocks;

void AdsLoadingLayer::Created() {
  blocks.push_back(this);
  object()->persistent = true;
}

void AdsLoadingLayer::ShowAdsBlock(Callback call, float dt, AdsLoadingStudio sto) {
  const Ref<Object> root =
      Instantiate(sto == AdsLoadingStudio::Drovell ? "AdsLoadingDr" : "AdsLoading");
  if (!root) return;
  const Ref<AdsLoadingLayer> layer = root->Get<AdsLoadingLayer>();
  layer->studio = sto;
  // The routine runs on the layer itself, so the wait belongs to the layer and not to the caller.
  layer->StartRoutine(DelayCallBack(dt, [=] {
    // An ad that fails must not leave the game covered for good.
    if (call) Guarded(layer, call);
    Remove(kSecondsBehindAd);
  }));
}

void AdsLoadingLayer::Remove(float delay) {
  // References to layers that are already gone test false; dropping them first makes back() below
  // a living layer.
  std::erase_if(blocks, [](const Ref<AdsLoadingLayer>& layer) { return !layer; });
  if (blocks.empty()) return;
  const Ref<Object> newest = blocks.back()->object();
  // The entry leaves the list before the delayed destruction, so another call in the meantime
  // takes the next layer.
  blocks.pop_back();
  delay > 0 ? Destroy(newest, delay) : DestroyNow(newest);
}

}  // namespace quillomar
