#include "services/download/DownloadTotalProgress.h"

namespace Halvo::Download {

DownloadTotalProgress::DownloadTotalProgress(const std::vector<DownloadFileInfo>& files) {
    for (const auto& file : files)
        _progresses.insert_or_assign(file.name(), DownloadFileProgress(file.size()));
}

void DownloadTotalProgress::BytesLoaded(std::string_view file, std::int64_t count) {
    const auto found = _progresses.find(std::string(file));
    if (found == _progresses.end())
        return;
    found->second.BytesLoaded(count);
    Report(found->first, found->second);
}

void DownloadTotalProgress::ResetFile(std::string_view file) {
    const auto found = _progresses.find(std::string(file));
    if (found == _progresses.end())
        return;
    found->second.Reset();
    Report(found->first, found->second);
}

std::int64_t DownloadTotalProgress::GetTotalBytesLoaded() const {
    std::int64_t total = 0;
    for (const auto& [name, entry] : _progresses)
        total = DownloadFileProgress::AddBytes(total, entry.bytesLoaded());
    return total;
}

std::int64_t DownloadTotalProgress::GetTotalBytesLength() const {
    std::int64_t total = 0;
    for (const auto& [name, entry] : _progresses)
        total = DownloadFileProgress::AddBytes(total, entry.size());
    return total;
}

void DownloadTotalProgress::Report(const std::string& file, const DownloadFileProgress& entry) {
    if (progress.Empty())
        return;
    progress.Raise(ProgressArgs(file, entry.bytesLoaded(), entry.size(), GetTotalBytesLoaded(), GetTotalBytesLength()));
}

} // namespace Halvo::Download
