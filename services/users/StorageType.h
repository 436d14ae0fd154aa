#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Users::Storage {

// Values are kept in editor settings and sent to analytics as member names.
enum class StorageType {
    None = 0,
    KeyValuePrefs = 1,
    PersistentDataPath = 2,
    AndroidFiles = 3,
    AndroidAppDataFolder = 4,
};

HALVO_ENUM(StorageType, None, KeyValuePrefs, PersistentDataPath, AndroidFiles, AndroidAppDataFolder)

enum class FolderType {
    None = 0,
    PersistentDataPath = 1,
    AndroidFiles = 2,
    AndroidAppDataFolder = 3,
};

enum class MigrationCompareResult {
    None = 0,
    NoChanges = 1,
    SourceNewer = 2,
    TargetNewer = 3,
};

// The member name ("KeyValuePrefs"); a value outside the enumeration gives its number.
std::string ToString(StorageType type);

} // namespace Halvo::Users::Storage
