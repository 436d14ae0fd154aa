#pragma once

#include "services/users/IStorage.h"

namespace Halvo::Users::Storage {

// Remembers nothing: writes are accepted and dropped, every entry reads as absent.
class DummyStorage final : public IStorage {
public:
    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override;
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override;
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override;
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override;
};

class DummyStorageFactory final : public IStorageFactory {
public:
    std::unique_ptr<IStorage> Create() const override;
};

} // namespace Halvo::Users::Storage
