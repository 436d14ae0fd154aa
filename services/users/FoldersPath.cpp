/*
 * Keeps one source object for each Android folder and lends it out by const reference. The first
 * accessor called builds all five together, and later calls return the same objects, so callers
 * must not delete them.
 */
#include "services/users/FoldersPath.h"

namespace Halvo::Users::Storage {

struct FoldersPath::Folders {
    AndroidDefaultFolder _filesFolder{std::string(AndroidFolderConstants::getFilesDirMethod)};
    AndroidDefaultFolder _cacheFolder{std::string(AndroidFolderConstants::getCacheDirMethod)};
    AndroidExternalFilesFolder _externalFilesFolder{std::string(AndroidFolderConstants::getExternalFilesDirMethod)};
    AndroidDefaultFolder _externalCacheFolder{std::string(AndroidFolderConstants::getExternalCacheDirMethod)};
    AndroidAppDataFolder _appDataFolder;
};

const FoldersPath::Folders& FoldersPath::Get() {
    // Initialisation of a local static is thread-safe; should a member's constructor throw, the
    // next call builds the set anew.
    static const Folders folders;
    return folders;
}

const IFolderSource& FoldersPath::filesFolder() {
    return Get()._filesFolder;
}

const IFolderSource& FoldersPath::cacheFolder() {
    return Get()._cacheFolder;
}

const IFolderSource& FoldersPath::externalFilesFolder() {
    return Get()._externalFilesFolder;
}

const IFolderSource& FoldersPath::externalCacheFolder() {
    return Get()._externalCacheFolder;
}

const IFolderSource& FoldersPath::appDataFolder() {
    return Get()._appDataFolder;
}

} // namespace Halvo::Users::Storage
