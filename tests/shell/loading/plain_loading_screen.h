/*
 * Builds a bare canvas with a Loading component whose part fields are wired to empty groups and a
 * veil, so that a test can register it as the "Loading" template.
 */
#pragma once

#include "scenes/common/props.h"
#include "shell/loading/loading.h"

namespace quillomar {

/// A "Loading" template with every part and no pictures.
inline Ref<Object> BuildPlainLoadingScreen() {
  const Ref<Canvas> canvas = Canvas::CreateRoot("Loading", 100);
  const Ref<Loading> loading = canvas->object()->Add<Loading>();
  loading->canvas = canvas;
  loading->content = AddGroup(canvas->object(), "Content");
  loading->studioAnim = AddGroup(loading->content, "Studio");
  loading->transitionAnim = AddGroup(loading->content, "Transition");
  loading->block = AddVeil(canvas->object(), "Block");
  return canvas->object();
}

}  // namespace quillomar
