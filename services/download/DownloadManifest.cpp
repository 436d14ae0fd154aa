#include "services/download/DownloadManifest.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

HALVO_JSON_INSTANTIATE(Halvo::Download::DownloadManifest)

namespace Halvo::Download {

namespace {

// Why the manifest is refused: the first name in any list that is not a plain name; nothing when all are.
std::optional<std::string> UnsafeName(const DownloadManifest& manifest) {
    auto refuse = [](std::string_view list, const std::string& name) -> std::optional<std::string> {
        if (DownloadManifest::IsPlainName(name))
            return std::nullopt;
        return "the " + std::string(list) + " names '" + name + "', which is not a plain file name";
    };
    for (const auto& version : manifest.versions())
        if (auto error = refuse("version list", version))
            return error;
    for (const auto& file : manifest.files())
        if (auto error = refuse("file list", file.name()))
            return error;
    for (const auto& entry : manifest.dependencies()) {
        if (auto error = refuse("dependency list", entry.name()))
            return error;
        for (const auto* names : {&entry.directDependencies(), &entry.allDependencies()})
            for (const auto& name : *names)
                if (auto error = refuse("dependency list", name))
                    return error;
    }
    // Scene paths are asset paths inside a bundle, not file names; only the bundle's name is one.
    for (const auto& entry : manifest.scenes())
        if (auto error = refuse("scene list", entry.name()))
            return error;
    return std::nullopt;
}

} // namespace

bool DownloadManifest::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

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

Runtime::Status<> DownloadManifest::CheckConsistency() const {
    std::set<std::string_view> files;
    for (const auto& file : _files)
        if (!files.insert(file.name()).second)
            return {Runtime::Failure::Failed, "the manifest lists the file '" + file.name() + "' twice"};
    auto lacks = [&](const std::string& name, const char* list) -> std::optional<std::string> {
        if (files.contains(name))
            return std::nullopt;
        return std::string("the manifest's ") + list + " names '" + name + "', which its file list lacks";
    };
    std::set<std::string_view> scenes;
    for (const auto& entry : _scenes) {
        if (auto error = lacks(entry.name(), "scene list"))
            return {Runtime::Failure::Failed, std::move(*error)};
        for (const auto& path : entry.scenes())
            if (!scenes.insert(path).second)
                return {Runtime::Failure::Failed, "the manifest lists the scene '" + path + "' twice"};
    }
    for (const auto& entry : _dependencieses) {
        if (auto error = lacks(entry.name(), "dependency list"))
            return {Runtime::Failure::Failed, std::move(*error)};
        for (const auto& dependency : entry.directDependencies())
            if (auto error = lacks(dependency, "dependency list"))
                return {Runtime::Failure::Failed, std::move(*error)};
    }
    return {};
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
    if (!result.Ok())
        return result;
    if (auto error = UnsafeName(fresh))
        return {Runtime::JsonStatus::TypeMismatch, std::move(*error)};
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
