#pragma once

namespace quillomar {

/// The templates "AdsLoading" and "AdsLoadingDr".
void RegisterAdsLoading();

}  // namespace quillomar
