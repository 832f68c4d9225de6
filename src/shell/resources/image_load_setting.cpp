/*
 * Turns two flags into one-shot steps that set animated characters up for picture streaming. The
 * search fills `armatures`; the set step walks that list and has Fit read the picture's name off
 * each character's material and put a loader on the character. The list is all that links the
 * steps, so the search has to come first.
 */
#include "shell/resources/image_load_setting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "shell/resources/dynamic_asset.h"
#include "shell/screen/native2d_layer_scaler.h"

namespace quillomar {

void ImageLoadSetting::Tick() {
  // With both flags set, one tick does both steps, in this order.
  if (searchArmature) StartSearch();
  if (startSet) StartSet();
}

void ImageLoadSetting::StartSearch() {
  searchArmature = false;
  armatures.clear();
  if (const auto layer = scene::FindFirst<Native2DLayerScaler>()) {
    armatures = layer->object()->GetAllInChildren<Skeleton>(Include::Inactive);
  }
}

void ImageLoadSetting::StartSet() {
  // An empty list leaves `startSet` on, so the step stays pending until a search finds something.
  if (armatures.empty()) return;
  startSet = false;
  for (const Ref<Skeleton>& armature : armatures) {
    if (armature) Fit(armature->object());
  }
}

void ImageLoadSetting::Fit(Ref<Object> armature) const {
  const auto slots = armature->GetAllInChildren<Slot>(Include::Inactive);
  const MaterialPtr material = slots.empty() ? nullptr : slots.front()->material;
  // The loader fills a single material, so a character whose slots differ in theirs is skipped.
  if (std::ranges::any_of(slots, [&](Ref<Slot> slot) { return slot->material != material; })) {
    return log::Warning("动画: " + armature->name + " 的material大于2，跳过，请重新导出动画！");
  }
  const TexturePtr picture = material ? material->GetTexture("_MainTex") : nullptr;
  if (!picture) return log::Warning(armature->Describe() + " has no material with a picture");

  // In a scene named `Page3`, the names `hero` and `hero.png` both give
  // `Resources/Page3/hero.png`.
  std::string url = "Resources/" + scene::name() + "/" + picture->name;
  if (picture->name.find(".png") == std::string::npos) url += ".png";
  // Running the step again replaces the loader instead of adding a second one.
  DestroyNow(armature->Get<DynamicAsset>());
  const Ref<DynamicAsset> loader = armature->Add<DynamicAsset>(url);
  loader->replaceMatTexture = true;
  loader->material = material;
  loader->autoLoad = autoLoad;
}

}  // namespace quillomar
