#pragma once

#include "services/users/IStorage.h"

namespace Halvo::Users::Storage {

// Entries as strings of the engine's key-value preferences, flushed to disk after every write and delete.
class PrefsStorage final : public IStorage {
public:
    Result<bool> Exists(std::string_view file) override;
    Status Delete(std::string_view file) override;
    Status Write(std::string_view file, std::string_view value) override;
    Result<std::string> Read(std::string_view file) override;
};

} // namespace Halvo::Users::Storage
