#pragma once

namespace Halvo::Ads {

// Names the adverts library's asset types ("HalvoAdsConfig", "AdsPlacement") and its facade component for files,
// with the connectivity check's and the analytics library's types; call it once at start-up, before any asset
// loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Ads
