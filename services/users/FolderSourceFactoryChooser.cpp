/*
 * Maps a folder type to a factory for the matching folder source; the neutral chooser forwards to
 * the Android one, so both give the same answer.
 */
#include "services/users/FolderSourceFactoryChooser.h"

#include "services/users/AndroidFolder.h"
#include "services/users/PersistentDataFolderSource.h"

#include <stdexcept>
#include <string>

namespace Halvo::Users::Storage {

std::unique_ptr<IFolderSourceFactory> AndroidFolderSourceFactoryChooser::CreateFactory(FolderType type) {
    switch (type) {
    case FolderType::None:
    case FolderType::PersistentDataPath:
        return std::make_unique<FolderSourceFactory<PersistentDataFolderSource>>();
    case FolderType::AndroidFiles:
        return std::make_unique<AndroidDefaultFolderFactory>(std::string(AndroidFolderConstants::getFilesDirMethod));
    case FolderType::AndroidAppDataFolder:
        return std::make_unique<FolderSourceFactory<AndroidAppDataFolder>>();
    }
    // The switch has no default, so a value cast from an unrelated integer ends up here, and its
    // number goes into the message.
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) +
                            " is not a FolderType; pass one of its members");
}

std::unique_ptr<IFolderSourceFactory> FolderSourceFactoryChooser::CreateFactory(FolderType type) {
    return AndroidFolderSourceFactoryChooser::CreateFactory(type);
}

} // namespace Halvo::Users::Storage
