/*
 * Gives foam its breathing, its sliding exit and its progress, through the hooks that the foam
 * zone calls.
 */
#include "tools/foam/foam_tool.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "tools/tool_progress.h"

namespace quillomar {
namespace {

constexpr float kBreath = 0.2f;
constexpr float kSlide = 0.3f;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

Callback FoamTool::WhenGrown(Ref<Object> foam, float scale) const {
  // Captures only the blob and its scale, not the tool. A blob of scale 1 swings between 1 and
  // 1.2.
  return [=] {
    tween::Scale(foam, kBreath * scale, 1)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
  };
}

void FoamTool::OnFoamAdded() {
  if (showProgress) tool_progress::Show(name(), foamedShare() / addFoamCompleteRate);
}

bool FoamTool::WashesOff() const { return random::Int(0, 100) > 100 - removeRate; }

void FoamTool::RemoveFoarmAnim(Ref<Object> foam) {
  // Shrink must come first, because it stops the blob's tweens and would stop the slide too.
  Shrink(foam, kSlideSeconds);
  tween::MoveY(foam, -kSlide, kSlideSeconds).Relative();
}

void FoamTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (showProgress) tool_progress::Hide();
}

}  // namespace quillomar
