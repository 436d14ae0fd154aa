#include "services/users/UserFilesMigrationController.h"

#include "services/users/HalvoStorage.h"

namespace Halvo::Users {

UserFilesMigrationController::UserFilesMigrationController(std::weak_ptr<const UserFilesConfig> userFilesConfig,
                                                           std::vector<Storage::StorageType> sourceStorageTypes,
                                                           Storage::StorageType targetStorageType)
    : _userFilesConfig(std::move(userFilesConfig)), _sourceStorageTypes(std::move(sourceStorageTypes)),
      _targetStorageType(targetStorageType) {}

Status UserFilesMigrationController::Migrate() const {
    Status first;
    for (Storage::StorageType source : _sourceStorageTypes) {
        if (source == Storage::StorageType::None) continue;
        if (Status migrated = Migrate(source, _targetStorageType); !migrated && first) first = std::move(migrated);
    }
    if (_targetStorageType != Storage::StorageType::None) {
        Storage::HalvoStorage::OverrideStorage(*Storage::HalvoStorage::CreateStorageFactory(_targetStorageType));
    }
    return first;
}

Status UserFilesMigrationController::Migrate(Storage::StorageType source, Storage::StorageType target) const {
    std::shared_ptr<const UserFilesConfig> config = _userFilesConfig.lock();
    if (!config) return Status::Failure("UserFilesMigrationController: the user files configuration is gone");
    return config->Migrate(source, target);
}

} // namespace Halvo::Users
