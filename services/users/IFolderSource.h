#pragma once

#include "services/users/UserFileStatus.h"

#include "platform/runtime/Result.h"

#include <filesystem>
#include <memory>
#include <type_traits>

namespace Halvo::Users::Storage {

// Where a file store keeps its files. Asked on every store operation, so a source may answer differently over time.
class IFolderSource {
public:
    virtual ~IFolderSource() = default;
    // The folder's absolute path, or why it could not be found.
    virtual Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const = 0;
};

class IFolderSourceFactory {
public:
    virtual ~IFolderSourceFactory() = default;
    virtual std::unique_ptr<IFolderSource> Create() const = 0;
};

// Creates a new T on every call.
template <typename T>
    requires std::is_base_of_v<IFolderSource, T> && std::is_default_constructible_v<T>
class FolderSourceFactory final : public IFolderSourceFactory {
public:
    std::unique_ptr<IFolderSource> Create() const override { return std::make_unique<T>(); }
};

} // namespace Halvo::Users::Storage
