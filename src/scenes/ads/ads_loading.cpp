/*
 * Builds two loading screens from one recipe and registers each as a template, the two differing
 * only in name, backdrop and studio line.
 */
#include "scenes/ads/ads_loading.h"

#include "ads/ads_loading_layer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "scenes/common/props.h"

namespace quillomar {
namespace {

/// Over the touch blockers, which are overlays too.
constexpr int kOrder = 10;

Ref<Object> BuildAdsLoading(std::string name, const std::string& backdrop, std::string studio) {
  const Ref<Canvas> canvas = Canvas::CreateRoot(std::move(name), kOrder);
  canvas->overlay = true;
  const Ref<Object> root = canvas->object();
  root->Add<AdsLoadingLayer>();

  AddBackdrop(root, backdrop);
  const Ref<Image> cupcake = AddOrnament(root, "Cupcake", "loading/cupcake", {0, 110});
  // Swings between y 110, where the cupcake is placed, and 130. Yoyo plays every second pass
  // backwards, so there is no jump.
  tween::LocalMoveY(cupcake, 130, 0.6f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  const Ref<Image> spinner = AddOrnament(root, "Spinner", "ui/spinner", {0, -140});
  // A full turn ends at the angle where it began, so it has to be asked for as Turn::Full. Linear
  // easing keeps the speed even across the seam between loops.
  tween::LocalRotate(spinner, {0, 0, -360}, 1.5f, tween::Turn::Full)
      .Eased(Ease::Linear)
      .Loops(kForever);
  AddLabel(root, "Studio", std::move(studio), 36, {400, 60}, {0, -250});
  return root;
}

}  // namespace

void RegisterAdsLoading() {
  RegisterTemplate("AdsLoading",
                   [] { return BuildAdsLoading("AdsLoading", "loading/day", "Quillomar"); });
  RegisterTemplate("AdsLoadingDr",
                   [] { return BuildAdsLoading("AdsLoadingDr", "loading/dusk", "Drovell"); });
}

}  // namespace quillomar
