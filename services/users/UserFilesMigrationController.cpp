#include "services/users/UserFilesMigrationController.h"

#include "services/users/HalvoStorage.h"
#include "services/users/UnfinishedMigrationStorage.h"

namespace Halvo::Users {

UserFilesMigrationController::UserFilesMigrationController(std::weak_ptr<const UserFilesConfig> userFilesConfig,
                                                           std::vector<Storage::StorageType> sourceStorageTypes,
                                                           Storage::StorageType targetStorageType)
    : _userFilesConfig(std::move(userFilesConfig)), _sourceStorageTypes(std::move(sourceStorageTypes)),
      _targetStorageType(targetStorageType) {}

Runtime::Status<UserFileStatus> UserFilesMigrationController::Migrate() const {
    Runtime::Status<UserFileStatus> first;
    std::vector<std::unique_ptr<Storage::IStorageFactory>> unfinished;
    for (Storage::StorageType source : _sourceStorageTypes) {
        if (source == Storage::StorageType::None) continue;
        if (Runtime::Status<UserFileStatus> migrated = Migrate(source, _targetStorageType); !migrated.Ok()) {
            if (first.Ok())
                first = std::move(migrated);
            unfinished.push_back(Storage::HalvoStorage::CreateStorageFactory(source));
        }
    }
    if (_targetStorageType != Storage::StorageType::None) {
        std::unique_ptr<Storage::IStorageFactory> target =
            Storage::HalvoStorage::CreateStorageFactory(_targetStorageType);
        if (unfinished.empty())
            Storage::HalvoStorage::OverrideStorage(*target);
        else
            Storage::HalvoStorage::OverrideStorage(
                Storage::UnfinishedMigrationStorageFactory(std::move(target), std::move(unfinished)));
    }
    return first;
}

Runtime::Status<UserFileStatus> UserFilesMigrationController::Migrate(Storage::StorageType source,
                                                                      Storage::StorageType target) const {
    std::shared_ptr<const UserFilesConfig> config = _userFilesConfig.lock();
    if (!config)
        return {UserFileStatus::Refused, "UserFilesMigrationController: the user files configuration is gone"};
    return config->Migrate(source, target);
}

} // namespace Halvo::Users
