#pragma once

namespace Halvo::Download {

// Names the download library's data asset type for Resources ("DownloadConfig"), with the build information and
// connectivity check types it is configured with. Call it once at start-up, before loading it; calling it again
// does nothing.
void RegisterTypes();

} // namespace Halvo::Download
