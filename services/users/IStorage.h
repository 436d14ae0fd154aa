#pragma once

#include "services/users/UserFileStatus.h"

#include "platform/engine/Task.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::Users::Storage {

// A store of named texts: the stored user files. A missing entry is no failure (Exists false, Read empty); a
// failure is a status naming the entry, so callers never mistake an unreadable entry for an absent one.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) = 0;
    // Removes the entry; no effect when absent.
    virtual Runtime::Status<UserFileStatus> Delete(std::string_view file) = 0;
    // Stores the whole text, replacing any earlier one.
    virtual Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) = 0;
    // As Write, for the frame thread: the task completes there with Write's status. A store that can leave the
    // frame before its write is done does so, and its other operations come after that write; this one writes
    // before returning.
    virtual Engine::Task<Runtime::Status<UserFileStatus>> WriteAsync(std::string_view file, std::string_view value) {
        return Engine::Task<Runtime::Status<UserFileStatus>>::FromResult(Write(file, value));
    }
    // The stored text; the empty text when the entry is absent.
    virtual Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) = 0;
};

class IStorageFactory {
public:
    virtual ~IStorageFactory() = default;
    virtual std::unique_ptr<IStorage> Create() const = 0;
};

// Creates a new T on every call.
template <typename T>
    requires std::is_base_of_v<IStorage, T> && std::is_default_constructible_v<T>
class StorageFactory final : public IStorageFactory {
public:
    std::unique_ptr<IStorage> Create() const override { return std::make_unique<T>(); }
};

} // namespace Halvo::Users::Storage
