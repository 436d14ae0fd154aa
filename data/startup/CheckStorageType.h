#pragma once

#include "services/users/StorageType.h"

#include <string>
#include <utility>

namespace Data {

// A storage place whose marker the save-folder check reads and writes: its type, and the key under which the
// marker is stored there (also the name of its analytics parameter).
class CheckStorageType {
public:
    CheckStorageType() = default;
    CheckStorageType(Halvo::Users::Storage::StorageType type, std::string key)
        : type(type)
        , key(std::move(key)) {}

    Halvo::Users::Storage::StorageType type = Halvo::Users::Storage::StorageType::None;
    std::string key;
};

} // namespace Data
