#pragma once

#include "services/users/IStorage.h"

namespace Halvo::Users::Storage {

// Entries as strings of the engine's key-value preferences, flushed to disk after every write and delete.
class PrefsStorage final : public IStorage {
public:
    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override;
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override;
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override;
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override;
};

} // namespace Halvo::Users::Storage
