#pragma once

#include "services/users/AndroidFolder.h"

namespace Halvo::Users::Storage {

// The Android folders the app can reach, prepared on first use.
class FoldersPath {
public:
    static const IFolderSource& filesFolder();
    static const IFolderSource& cacheFolder();
    static const IFolderSource& externalFilesFolder();
    static const IFolderSource& externalCacheFolder();
    static const IFolderSource& appDataFolder();

private:
    struct Folders;
    static const Folders& Get();
};

} // namespace Halvo::Users::Storage
