// The size arithmetic over a content manifest: the progress of a download of its files and the download size
// announced from the build-in manifest, whatever sizes the manifest claims.
#include "fuzz/FuzzSupport.h"

#include "services/download/DownloadConfig.h"
#include "services/download/DownloadManifest.h"
#include "services/download/DownloadTotalProgress.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

using Halvo::Download::DownloadConfig;
using Halvo::Download::DownloadManifest;
using Halvo::Download::DownloadTotalProgress;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    Engine::MainThreadContext::Main().BindToCurrentThread();
    const std::string_view input = FuzzSupport::Text(data, size);

    DownloadManifest manifest;
    if (!manifest.LoadJson(input).Ok())
        return 0;

    // Sizes by name, a later entry replacing an earlier one as the progress takes them.
    std::map<std::string, std::int64_t> sizes;
    for (const auto& file : manifest.files())
        sizes[file.name()] = file.size();
    const bool noneNegative =
        std::all_of(sizes.begin(), sizes.end(), [](const auto& entry) { return entry.second >= 0; });
    __int128 exact = 0;
    for (const auto& [name, bytes] : sizes)
        exact += bytes;
    const auto held = static_cast<std::int64_t>(std::min<__int128>(exact, std::numeric_limits<std::int64_t>::max()));

    DownloadTotalProgress progress(manifest.files());
    if (noneNegative && progress.GetTotalBytesLength() != held)
        FuzzSupport::Fail("the total length is not the sum of the sizes held at the 64-bit limit");
    for (const auto& [name, bytes] : sizes) {
        progress.BytesLoaded(name, bytes);
        progress.BytesLoaded(name, std::numeric_limits<std::int64_t>::max());
        progress.ResetFile(name);
        progress.BytesLoaded(name, bytes);
    }
    if (noneNegative && progress.GetTotalBytesLoaded() != held)
        FuzzSupport::Fail("the loaded total is not the sum of the bytes held at the 64-bit limit");

    // The same text as the build-in manifest: the announced size of the bundles it does not ship.
    const auto buildIn = Engine::Application::streamingAssetsPath() / "bundles";
    std::filesystem::create_directories(buildIn);
    std::ofstream(buildIn / "files.manifest", std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    DownloadConfig config;
    const auto announced = config.CalcDownloadBundlesSize();
    if (!announced.IsCompleted())
        FuzzSupport::Fail("the size of a build-in manifest on disk was not ready at once");
    if (noneNegative && announced.GetResult() < 0)
        FuzzSupport::Fail("the announced size leaves the range of the sizes");
    return 0;
}
