#pragma once

#include "services/users/IFolderSource.h"
#include "services/users/StorageType.h"

#include <memory>

namespace Halvo::Users::Storage {

// The folder-source factory of a folder type: None and PersistentDataPath give the persistent app data folder,
// AndroidFiles the activity's "getFilesDir", AndroidAppDataFolder the application's data folder. Any other value
// is a programming error: std::out_of_range naming the parameter "type" and the value.
class AndroidFolderSourceFactoryChooser {
public:
    static std::unique_ptr<IFolderSourceFactory> CreateFactory(FolderType type);
};

// The same choice under the platform-neutral name.
class FolderSourceFactoryChooser {
public:
    static std::unique_ptr<IFolderSourceFactory> CreateFactory(FolderType type);
};

} // namespace Halvo::Users::Storage
