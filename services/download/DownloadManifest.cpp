#include "services/download/DownloadManifest.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <system_error>

namespace Halvo::Download {

bool DownloadManifest::SupportVersion(std::string_view versionName) const {
    return std::find(_versions.begin(), _versions.end(), versionName) != _versions.end();
}

bool DownloadManifest::IsBuildIn(std::string_view fileName) const {
    const auto found = std::find_if(_dependencieses.begin(), _dependencieses.end(),
                                    [&](const DownloadFileDependencies& entry) { return entry.name() == fileName; });
    return found != _dependencieses.end() && found->isBuildIn();
}

void DownloadManifest::SetBuildIn(std::string_view fileName, bool value) {
    for (auto& entry : _dependencieses)
        if (entry.name() == fileName)
            entry.SetBuildIn(value);
}

bool DownloadManifest::ValidateFile(const DownloadFileInfo& file) const {
    const auto found = std::find_if(_files.begin(), _files.end(),
                                    [&](const DownloadFileInfo& entry) { return entry.name() == file.name(); });
    return found != _files.end() && found->md5Hash() == file.md5Hash() && found->size() == file.size();
}

bool DownloadManifest::AreEquals(const DownloadManifest& manifest1, const DownloadManifest& manifest2) {
    if (manifest1._files.size() != manifest2._files.size())
        return false;
    return std::all_of(manifest1._files.begin(), manifest1._files.end(), [&](const DownloadFileInfo& file) {
        return std::any_of(manifest2._files.begin(), manifest2._files.end(),
                           [&](const DownloadFileInfo& other) { return DownloadFileInfo::AreEquals(file, other); });
    });
}

Runtime::Status<Runtime::JsonStatus> DownloadManifest::LoadJson(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    DownloadManifest fresh;
    auto result = Runtime::FromJsonOverwrite(json, fresh);
    if (result.Ok())
        *this = std::move(fresh);
    return result;
}

bool DownloadManifest::LoadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    const auto text = Runtime::AtomicFile::ReadAll(file);
    if (!text) {
        Runtime::Log::Error("DownloadManifest: cannot read " + file.string());
        return false;
    }
    const auto result = LoadJson(*text);
    if (!result.Ok()) {
        Runtime::Log::Error("DownloadManifest: cannot parse " + file.string() + ": " + result.message());
        return false;
    }
    return true;
}

Runtime::Status<> DownloadManifest::SaveFile(const std::filesystem::path& file) const {
    return Runtime::AtomicFile::WriteAll(file, ToString());
}

std::string DownloadManifest::ToString() const {
    Runtime::Json out;
    Runtime::WriteValue(out, *this);
    return out.dump(4, ' ', false, Runtime::Json::error_handler_t::replace);
}

} // namespace Halvo::Download
