#pragma once

namespace quillomar {

/// Makes the objects that last for the whole game: "[AudioManager]", "[AdsManager]",
/// "[GlobalManager]", "[PluginManager]" and "[ModuleManager]". The launch scene calls it, and so
/// does a test that starts in a later scene and gets as far as an ad.
void AddServices();

}  // namespace quillomar
