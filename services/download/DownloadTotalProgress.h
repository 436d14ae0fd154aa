#pragma once

#include "services/download/DownloadFileInfo.h"
#include "services/download/DownloadFileProgress.h"
#include "services/download/ProgressArgs.h"

#include "platform/runtime/StaticEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvo::Download {

// Progress of one content update over its download list: per file and in total, 64-bit throughout, each sum held at
// the 64-bit limits. Frame thread.
class DownloadTotalProgress {
public:
    // A later entry of a name replaces an earlier one.
    explicit DownloadTotalProgress(const std::vector<DownloadFileInfo>& files);

    // Counts `count` more bytes for the file and raises `progress`; a file not in the list is ignored.
    void BytesLoaded(std::string_view file, std::int64_t count);
    // Forgets the bytes counted for the file (its download starts again from 0) and raises `progress`.
    void ResetFile(std::string_view file);

    std::int64_t GetTotalBytesLoaded() const;
    std::int64_t GetTotalBytesLength() const;

    Runtime::StaticEvent<const ProgressArgs&> progress;

private:
    void Report(const std::string& file, const DownloadFileProgress& entry);

    std::unordered_map<std::string, DownloadFileProgress> _progresses;
};

} // namespace Halvo::Download
