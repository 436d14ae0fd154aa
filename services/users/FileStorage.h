#pragma once

#include "services/users/IFolderSource.h"
#include "services/users/IStorage.h"

#include "platform/runtime/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Halvo::Users::Storage {

// One file per entry in the folder its source names, looked up anew on every operation. Writes go through a
// temporary file beside the target that is synced and renamed over it, so a crash mid-write leaves the old file
// whole. WriteAsync leaves that to the process's file-write queue, and every other operation waits for the queue
// first. Entry names must be plain file names: a name with a path separator, "." or ".." is refused.
class FileStorage final : public IStorage {
public:
    // Writes a whole file; AtomicFile::WriteAll unless a test puts a failing writer in its place.
    using FileWriter = std::function<Runtime::Status<>(const std::filesystem::path&, std::string_view)>;

    explicit FileStorage(std::shared_ptr<const IFolderSource> folderSource, FileWriter writer = {});

    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override;
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override;
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override;
    Engine::Task<Runtime::Status<UserFileStatus>> WriteAsync(std::string_view file, std::string_view value) override;
    // The file's bytes as stored (UTF-8, a leading byte-order mark skipped).
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override;

private:
    Runtime::Result<std::filesystem::path, UserFileStatus> PathOf(std::string_view file) const;

    std::shared_ptr<const IFolderSource> _folderSource;
    FileWriter _writer;
};

// Each store it creates shares the one folder source given here.
class FileStorageFactory final : public IStorageFactory {
public:
    explicit FileStorageFactory(std::shared_ptr<const IFolderSource> folderSource);
    std::unique_ptr<IStorage> Create() const override;

private:
    std::shared_ptr<const IFolderSource> _folderSource;
};

// True for a name that stays inside a folder: not empty, no '/', '\\' or NUL, not "." or "..".
bool IsPlainFileName(std::string_view name);

} // namespace Halvo::Users::Storage
