#pragma once

#include "support/table_test.h"
#include "tools/foam/foam_zone.h"

namespace quillomar {

class FoamTest : public TableTest {
 protected:
  /// Ten places in a column from y = -1 up to 1.25, each a grid cell from the next.
  void GiveColumnTo(FoamZone& zone) {
    zone.checkData = std::make_shared<ScribbleCheckData>();
    zone.checkData->gridSize = {25, 25};
    for (int i = 0; i < 10; ++i) zone.checkData->checkPoints.push_back({0, -1 + 0.25f * i});
    zone.foamAddContainer = blobs;
    zone.foamTemplate = [] { return AddSprite({}, "Blob", "")->object(); };
  }

  /// Slowly, from below the column to well above it.
  void DragUpAcross(ObjectOf tool) { Drag(At(tool), At(Vec3(0, 3, 0)), 120); }

  Ref<Object> blobs = AddGroup({}, "Blobs");
};

}  // namespace quillomar
