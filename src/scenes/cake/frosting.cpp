#include "level/cake/spoon_pos.h"
#include "scenes/cake/party.h"
#include "scenes/common/props.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar::Level1 {

void AddFrosting(const Party& party) {
  // The level sets the canvas's size and its local y.
  const Ref<Object> holder =
      AddGroup(party.root, "FrostingHolder", party.OnCake({0, -party.type.frostingY}));
  const Ref<Object> canvas = AddGroup(holder, "Frosting");
  canvas->layer = LayerNamed("captrue");

  const Ref<RenderTexturePainter> painter = canvas->Add<RenderTexturePainter>();
  painter->SetSortingOrder(kFrostingOrder);
  painter->useSourceTexSize = false;
  painter->isAutoInit = true;
  painter->useVectorGraphic = false;
  painter->drawLerpDamp = 0.1f;
  painter->penTex = LoadBrush("cake/brush");
  painter->penColor = kWhite;
  party.view->decPaintTarget = {painter};

  const Ref<PaintCompleteChecker> checker = canvas->Add<PaintCompleteChecker>();
  checker->checkData = party.outline;
  checker->canResetData = true;
  // The checker counts three quarters of the brush, and all that looks frosted should count.
  checker->SetBrushScale(1.25f);

  const Ref<Object> spoon = party.view->spoon1 = AddSpoon(party, "FrostingSpoon", 3, {120, -345});
  spoon->Get<Image>()->raycastTarget = false;
  spoon->Get<ScribbleTool>()->painterCanvas = painter;
  spoon->Add<SpoonPos>()->SetEnabled(false);
}

}  // namespace quillomar::Level1
