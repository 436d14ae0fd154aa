/*
 * Stores each entry as a file in the folder named by the folder source. Operations first pass
 * through PathOf, which checks the name and asks for the folder, and a failure there ends them
 * before the disk is touched. Synchronous operations then wait for queued writes to the same path,
 * so they see or replace the latest content. WriteAsync instead hands the work to the shared queue
 * and returns a task that translates the outcome into this store's status.
 */
#include "services/users/FileStorage.h"

#include "platform/engine/FileWriteQueue.h"

#include <stdexcept>
#include <system_error>

namespace Halvo::Users::Storage {
namespace {

std::string Describe(std::string_view what, std::string_view file, const std::string& reason) {
    return "FileStorage: cannot " + std::string(what) + " " + std::string(file) + ": " + reason;
}

// Every synchronous operation on a file comes after the writes of it queued before.
void AfterQueuedWrites(const std::filesystem::path& path) {
    Engine::FileWriteQueue::Shared().WaitFor(path);
}

// The file name is taken by value because the coroutine can outlive the caller's string; a view
// could dangle by the time the message is built.
Engine::Task<Runtime::Status<UserFileStatus>> Described(std::string file, Engine::Task<Runtime::Status<>> write) {
    const Runtime::Status<> written = co_await write;
    if (!written.Ok())
        co_return Runtime::Status<UserFileStatus>(UserFileStatus::StorageFailed,
                                                  Describe("write", file, written.message()));
    co_return Runtime::Status<UserFileStatus>();
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // The explicit length of 3 keeps the NUL in the searched set; built from the literal alone,
    // the view would end before it. So "a/b" is refused, while "..a" passes.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

FileStorage::FileStorage(std::shared_ptr<const IFolderSource> folderSource, FileWriter writer)
    : _folderSource(std::move(folderSource)), _writer(writer ? std::move(writer) : FileWriter(&Runtime::AtomicFile::WriteAll)) {
    // Tests the member, as the constructor parameter has already been moved from and would be null
    // here.
    if (!_folderSource) {
        throw std::invalid_argument("FileStorage needs a folder source; pass one from a folder-source factory");
    }
}

Runtime::Result<std::filesystem::path, UserFileStatus> FileStorage::PathOf(std::string_view file) const {
    if (!IsPlainFileName(file)) {
        return {UserFileStatus::Refused,
                "FileStorage: refused entry name \"" + std::string(file) + "\": it must be a plain file name"};
    }
    Runtime::Result<std::filesystem::path, UserFileStatus> folder = _folderSource->GetPath();
    if (!folder.Ok()) {
        // A folder lookup that fails is StorageFailed, whereas a bad name is Refused, so callers
        // can tell a storage problem from a wrong argument.
        return {UserFileStatus::StorageFailed, Describe("find the folder of", file, folder.message())};
    }
    return folder.value() / std::string(file);
}

namespace {

Runtime::Result<bool, UserFileStatus> IsFile(const std::filesystem::path& path, std::string_view file) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(path, error);
    // A missing file is an ordinary "false", not a failure. A directory of that name also gives
    // false, since only regular files count as entries.
    if (error && error != std::errc::no_such_file_or_directory) {
        return {UserFileStatus::StorageFailed, Describe("look for", file, error.message())};
    }
    return exists;
}

} // namespace

Runtime::Result<bool, UserFileStatus> FileStorage::Exists(std::string_view file) {
    Runtime::Result<std::filesystem::path, UserFileStatus> path = PathOf(file);
    if (!path.Ok()) {
        return Runtime::Result<bool, UserFileStatus>::FailureOf(path);
    }
    AfterQueuedWrites(path.value());
    return IsFile(path.value(), file);
}

Runtime::Status<UserFileStatus> FileStorage::Delete(std::string_view file) {
    Runtime::Result<std::filesystem::path, UserFileStatus> path = PathOf(file);
    if (!path.Ok()) {
        return Runtime::Status<UserFileStatus>::FailureOf(path);
    }
    AfterQueuedWrites(path.value());
    std::error_code error;
    std::filesystem::remove(path.value(), error);
    // Deleting an absent entry succeeds, so callers needn't ask Exists first.
    if (error && error != std::errc::no_such_file_or_directory) {
        return {UserFileStatus::StorageFailed, Describe("delete", file, error.message())};
    }
    return {};
}

Runtime::Status<UserFileStatus> FileStorage::Write(std::string_view file, std::string_view value) {
    Runtime::Result<std::filesystem::path, UserFileStatus> path = PathOf(file);
    if (!path.Ok()) {
        return Runtime::Status<UserFileStatus>::FailureOf(path);
    }
    // Without the wait, an older queued write could land after this one and replace the newer
    // value.
    AfterQueuedWrites(path.value());
    Runtime::Status<> written = _writer(path.value(), value);
    if (!written.Ok()) {
        return {UserFileStatus::StorageFailed, Describe("write", file, written.message())};
    }
    return {};
}

Engine::Task<Runtime::Status<UserFileStatus>> FileStorage::WriteAsync(std::string_view file, std::string_view value) {
    // The folder is looked up here: its source may only be asked on the frame thread.
    Runtime::Result<std::filesystem::path, UserFileStatus> path = PathOf(file);
    using Written = Runtime::Status<UserFileStatus>;
    // A refused name or missing folder comes back through the task as well, so callers handle
    // failures in one place.
    if (!path.Ok())
        return Engine::Task<Written>::FromResult(Written::FailureOf(path));
    // The value is copied into its own string because the queued write may run after the caller's
    // buffer is gone.
    Engine::Task<Runtime::Status<>> queued =
        Engine::FileWriteQueue::Shared().Enqueue(std::move(path).value(), std::string(value), _writer);
    return Described(std::string(file), std::move(queued));
}

Runtime::Result<std::string, UserFileStatus> FileStorage::Read(std::string_view file) {
    Runtime::Result<std::filesystem::path, UserFileStatus> path = PathOf(file);
    if (!path.Ok()) {
        return Runtime::Result<std::string, UserFileStatus>::FailureOf(path);
    }
    AfterQueuedWrites(path.value());
    Runtime::Result<bool, UserFileStatus> exists = IsFile(path.value(), file);
    if (!exists.Ok()) {
        return Runtime::Result<std::string, UserFileStatus>::FailureOf(exists);
    }
    // An absent entry reads as empty text without a failure, just like an empty file; Exists tells
    // the two apart.
    if (!exists.value()) {
        return {};
    }
    std::optional<std::string> bytes = Runtime::AtomicFile::ReadAll(path.value());
    if (!bytes) {
        return {UserFileStatus::StorageFailed, Describe("read", file, "the file exists but could not be read")};
    }
    // Three bytes are dropped at most once, and only at the start: EF BB BF 68 69 reads as "hi".
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes->starts_with(bom)) {
        bytes->erase(0, bom.size());
    }
    return std::move(*bytes);
}

FileStorageFactory::FileStorageFactory(std::shared_ptr<const IFolderSource> folderSource)
    : _folderSource(std::move(folderSource)) {
    // Refusing null here reports the mistake where the factory is built rather than at a later
    // Create.
    if (!_folderSource) {
        throw std::invalid_argument("FileStorageFactory needs a folder source; pass one from a folder-source factory");
    }
}

std::unique_ptr<IStorage> FileStorageFactory::Create() const {
    return std::make_unique<FileStorage>(_folderSource);
}

} // namespace Halvo::Users::Storage
