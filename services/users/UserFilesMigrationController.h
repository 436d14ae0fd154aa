#pragma once

#include "services/users/StorageType.h"
#include "services/users/UserFilesConfig.h"

#include <memory>
#include <vector>

namespace Halvo::Users {

// Moves the user files from older storages into the target one once at start-up, then makes the target the
// default storage.
class UserFilesMigrationController {
public:
    UserFilesMigrationController(std::weak_ptr<const UserFilesConfig> userFilesConfig,
                                 std::vector<Storage::StorageType> sourceStorageTypes,
                                 Storage::StorageType targetStorageType);

    // Migrates from each source in order (None skipped); then, unless the target is None, overrides the default
    // storage with a store of the target type. Returns the first migration failure. After a failure the default
    // storage still writes to the target but reads what the target lacks from the sources whose migration failed
    // (UnfinishedMigrationStorage), so the files left there stay in use and the next start moves them.
    Runtime::Status<UserFileStatus> Migrate() const;

private:
    Runtime::Status<UserFileStatus> Migrate(Storage::StorageType source, Storage::StorageType target) const;

    std::weak_ptr<const UserFilesConfig> _userFilesConfig;
    std::vector<Storage::StorageType> _sourceStorageTypes;
    Storage::StorageType _targetStorageType;
};

} // namespace Halvo::Users
