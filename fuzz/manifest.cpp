// The content manifest ("files.manifest") as downloaded: read, queried, written and read back.
#include "fuzz/FuzzSupport.h"

#include "services/download/DownloadManifest.h"

#include <cstdint>
#include <string>

using Halvo::Download::DownloadManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view input = FuzzSupport::Text(data, size);

    DownloadManifest manifest;
    // Refused text ends the run; the checks below hold only for a manifest that was accepted.
    if (!manifest.LoadJson(input).Ok())
        return 0;
    // The answers are dropped: the queries just have to cope with whatever names and sizes were
    // read.
    for (const auto& file : manifest.files()) {
        (void)manifest.ValidateFile(file);
        (void)manifest.IsBuildIn(file.name());
    }
    for (const auto& version : manifest.versions())
        (void)manifest.SupportVersion(version);
    for (const auto& dependency : manifest.dependencies()) {
        // This changes the manifest itself, so the text written below comes from the state after
        // these flags were set.
        manifest.SetBuildIn(dependency.name(), true);
        if (!manifest.IsBuildIn(dependency.name()))
            FuzzSupport::Fail("SetBuildIn(true) did not stick");
    }

    // What the manifest writes it reads back as the same files.
    DownloadManifest copy;
    if (!copy.LoadJson(manifest.ToString()).Ok())
        FuzzSupport::Fail("a written manifest does not read back");
    // An empty manifest skips the comparison, but its written text must still have been readable
    // above.
    if (!manifest.isEmpty() && !DownloadManifest::AreEquals(manifest, copy))
        FuzzSupport::Fail("a written manifest reads back different");
    return 0;
}
