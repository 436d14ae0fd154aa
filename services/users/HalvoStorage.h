#pragma once

#include "services/users/IStorage.h"
#include "services/users/MigrationAnalytics.h"
#include "services/users/StorageType.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Users::Storage {

// The process-wide default store of user files and the stores by type. Main thread only.
class HalvoStorage {
public:
    // The store of every user-file operation: made on first use from the default factory (files in the folder the
    // activity's "getFilesDir" names), the same one afterwards until overridden. Shared, so an operation in flight
    // keeps its store when it is replaced.
    static std::shared_ptr<IStorage> defaultStorage();
    // Makes a store from the factory now and uses it from then on; the default factory stays.
    static void OverrideStorage(const IStorageFactory& storageFactory);
    // Puts a store in place (null: the next use makes one from the default factory) and returns the previous one.
    // For tests and tools that must restore what was there.
    static std::shared_ptr<IStorage> ExchangeDefaultStorage(std::shared_ptr<IStorage> storage);

    // A value outside StorageType is a programming error: std::out_of_range naming "storageType" and the value.
    static std::unique_ptr<IStorage> CreateStorage(StorageType storageType);
    static std::unique_ptr<IStorageFactory> CreateStorageFactory(StorageType storageType);
    static std::unique_ptr<IStorage> CreatePrefStorage();
    static std::unique_ptr<IStorage> CreateFileStorage(FolderType folderType);
    static bool AreStorageEqual(StorageType a, StorageType b) { return a == b; }

    // Moves, in the order of `files`, every file the target lacks and the source holds: read, write to the target,
    // read back, then delete from the source. A file the target already holds is never touched in either store.
    // Reports "start_migration" before the first move and "finish_migration" after the last (none when nothing
    // moves); the first failure stops the moving, is reported as "migration_exception" and is the returned status.
    // A source copy is deleted only after the target holds the same text. A failure to tell which files exist
    // is returned before any event. `analytics` may be null.
    static Runtime::Status<UserFileStatus> Migrate(StorageType sourceStorageType, StorageType targetStorageType,
                                                   const std::vector<std::string>& files,
                                                   IMigrationAnalytics* analytics);
};

} // namespace Halvo::Users::Storage
