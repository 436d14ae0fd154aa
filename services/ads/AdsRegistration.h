#pragma once

namespace Halvo::Ads {

// Names the adverts library's asset types for files; call once at start-up, before any asset loads.
void RegisterAdsTypes();

} // namespace Halvo::Ads
