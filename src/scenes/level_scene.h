#pragma once

namespace quillomar {

/// Registers the scene "Level1", in which a cake is made and eaten.
void RegisterLevelScene();

}  // namespace quillomar
