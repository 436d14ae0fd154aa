#pragma once

#include "services/users/IStorage.h"

#include <memory>
#include <vector>

namespace Halvo::Users::Storage {

// The default store while a migration has not finished: files not yet moved stay readable where they are, and
// nothing new goes to an old store, so the next start's migration still finds the older files it has to move.
// Reads an entry from the target, or when the target lacks it from the first source that holds it; writes to the
// target; deletes from all, so that a deleted entry does not come back from an older store.
class UnfinishedMigrationStorage final : public IStorage {
public:
    UnfinishedMigrationStorage(std::unique_ptr<IStorage> target, std::vector<std::unique_ptr<IStorage>> sources);

    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override;
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override;
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override;
    Engine::Task<Runtime::Status<UserFileStatus>> WriteAsync(std::string_view file, std::string_view value) override;
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override;

private:
    // The store holding the entry: the target first, then the sources in order; null when none does.
    Runtime::Result<IStorage*, UserFileStatus> Holder(std::string_view file);

    std::unique_ptr<IStorage> _target;
    std::vector<std::unique_ptr<IStorage>> _sources;
};

// Each Create gives a new UnfinishedMigrationStorage over new stores from the factories.
class UnfinishedMigrationStorageFactory final : public IStorageFactory {
public:
    UnfinishedMigrationStorageFactory(std::unique_ptr<IStorageFactory> target,
                                      std::vector<std::unique_ptr<IStorageFactory>> sources);

    std::unique_ptr<IStorage> Create() const override;

private:
    std::unique_ptr<IStorageFactory> _target;
    std::vector<std::unique_ptr<IStorageFactory>> _sources;
};

} // namespace Halvo::Users::Storage
