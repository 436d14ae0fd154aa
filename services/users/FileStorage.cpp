#include "services/users/FileStorage.h"

#include <stdexcept>
#include <system_error>

namespace Halvo::Users::Storage {
namespace {

std::string Describe(std::string_view what, std::string_view file, const std::string& reason) {
    return "FileStorage: cannot " + std::string(what) + " " + std::string(file) + ": " + reason;
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

FileStorage::FileStorage(std::shared_ptr<const IFolderSource> folderSource, FileWriter writer)
    : _folderSource(std::move(folderSource)), _writer(writer ? std::move(writer) : FileWriter(&Runtime::AtomicFile::WriteAll)) {
    if (!_folderSource) {
        throw std::invalid_argument("FileStorage needs a folder source; pass one from a folder-source factory");
    }
}

Result<std::filesystem::path> FileStorage::PathOf(std::string_view file) const {
    if (!IsPlainFileName(file)) {
        return {{}, Status::Failure("FileStorage: refused entry name \"" + std::string(file) +
                                    "\": it must be a plain file name")};
    }
    Result<std::filesystem::path> folder = _folderSource->GetPath();
    if (!folder) {
        return {{}, Status::Failure(Describe("find the folder of", file, folder.status.error))};
    }
    return {folder.value / std::string(file), {}};
}

namespace {

Result<bool> IsFile(const std::filesystem::path& path, std::string_view file) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return {false, Status::Failure(Describe("look for", file, error.message()))};
    }
    return {exists, {}};
}

} // namespace

Result<bool> FileStorage::Exists(std::string_view file) {
    Result<std::filesystem::path> path = PathOf(file);
    if (!path) {
        return {false, path.status};
    }
    return IsFile(path.value, file);
}

Status FileStorage::Delete(std::string_view file) {
    Result<std::filesystem::path> path = PathOf(file);
    if (!path) {
        return path.status;
    }
    std::error_code error;
    std::filesystem::remove(path.value, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return Status::Failure(Describe("delete", file, error.message()));
    }
    return Status::Success();
}

Status FileStorage::Write(std::string_view file, std::string_view value) {
    Result<std::filesystem::path> path = PathOf(file);
    if (!path) {
        return path.status;
    }
    Runtime::WriteResult written = _writer(path.value, value);
    if (!written) {
        return Status::Failure(Describe("write", file, written.error));
    }
    return Status::Success();
}

Result<std::string> FileStorage::Read(std::string_view file) {
    Result<std::filesystem::path> path = PathOf(file);
    if (!path) {
        return {{}, path.status};
    }
    Result<bool> exists = IsFile(path.value, file);
    if (!exists || !exists.value) {
        return {{}, exists.status};
    }
    std::optional<std::string> bytes = Runtime::AtomicFile::ReadAll(path.value);
    if (!bytes) {
        return {{}, Status::Failure(Describe("read", file, "the file exists but could not be read"))};
    }
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes->starts_with(bom)) {
        bytes->erase(0, bom.size());
    }
    return {std::move(*bytes), {}};
}

FileStorageFactory::FileStorageFactory(std::shared_ptr<const IFolderSource> folderSource)
    : _folderSource(std::move(folderSource)) {
    if (!_folderSource) {
        throw std::invalid_argument("FileStorageFactory needs a folder source; pass one from a folder-source factory");
    }
}

std::unique_ptr<IStorage> FileStorageFactory::Create() const {
    return std::make_unique<FileStorage>(_folderSource);
}

} // namespace Halvo::Users::Storage
