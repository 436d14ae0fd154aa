#include "services/users/StorageType.h"

namespace Halvo::Users::Storage {

std::string ToString(StorageType type) {
    switch (type) {
    case StorageType::None:
        return "None";
    case StorageType::KeyValuePrefs:
        return "KeyValuePrefs";
    case StorageType::PersistentDataPath:
        return "PersistentDataPath";
    case StorageType::AndroidFiles:
        return "AndroidFiles";
    case StorageType::AndroidAppDataFolder:
        return "AndroidAppDataFolder";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Halvo::Users::Storage
