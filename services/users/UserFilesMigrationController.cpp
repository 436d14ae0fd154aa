#include "services/users/UserFilesMigrationController.h"

#include "services/users/HalvoStorage.h"

namespace Halvo::Users {

UserFilesMigrationController::UserFilesMigrationController(std::weak_ptr<const UserFilesConfig> userFilesConfig,
                                                           std::vector<Storage::StorageType> sourceStorageTypes,
                                                           Storage::StorageType targetStorageType)
    : _userFilesConfig(std::move(userFilesConfig)), _sourceStorageTypes(std::move(sourceStorageTypes)),
      _targetStorageType(targetStorageType) {}

Runtime::Status<UserFileStatus> UserFilesMigrationController::Migrate() const {
    Runtime::Status<UserFileStatus> first;
    for (Storage::StorageType source : _sourceStorageTypes) {
        if (source == Storage::StorageType::None) continue;
        if (Runtime::Status<UserFileStatus> migrated = Migrate(source, _targetStorageType);
            !migrated.Ok() && first.Ok())
            first = std::move(migrated);
    }
    if (_targetStorageType != Storage::StorageType::None) {
        Storage::HalvoStorage::OverrideStorage(*Storage::HalvoStorage::CreateStorageFactory(_targetStorageType));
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
