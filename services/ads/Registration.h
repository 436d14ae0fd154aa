#pragma once

namespace Halvo::Ads {

// Names the adverts library's asset types for files ("HalvoAdsConfig", "AdsPlacement"), with the connectivity
// check's; call it once at start-up, before any asset loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Ads
