/*
 * Presents one target store and a list of older source stores as a single store. Exists and Read
 * go through Holder, which picks the store that answers for an entry; writes go to the target
 * alone, and deletes visit the target and then the sources. A store's failure is passed up at once
 * instead of being taken for absence.
 */
#include "services/users/UnfinishedMigrationStorage.h"

#include <stdexcept>

namespace Halvo::Users::Storage {

UnfinishedMigrationStorage::UnfinishedMigrationStorage(std::unique_ptr<IStorage> target,
                                                       std::vector<std::unique_ptr<IStorage>> sources)
    : _target(std::move(target))
    , _sources(std::move(sources)) {
    // Tests the member, since the parameter has been moved from by now; the other methods use
    // these pointers without a check.
    if (!_target)
        throw std::invalid_argument("UnfinishedMigrationStorage needs a target store; pass the migration's target");
    for (const auto& source : _sources)
        if (!source)
            throw std::invalid_argument("UnfinishedMigrationStorage: a source store is null; pass only real stores");
}

Runtime::Result<IStorage*, UserFileStatus> UnfinishedMigrationStorage::Holder(std::string_view file) {
    Runtime::Result<bool, UserFileStatus> inTarget = _target->Exists(file);
    // A failing target ends the search: going on to a source could return an older copy of an
    // entry the target holds.
    if (!inTarget.Ok())
        return Runtime::Result<IStorage*, UserFileStatus>::FailureOf(inTarget);
    if (inTarget.value())
        return _target.get();
    for (const auto& source : _sources) {
        Runtime::Result<bool, UserFileStatus> inSource = source->Exists(file);
        if (!inSource.Ok())
            return Runtime::Result<IStorage*, UserFileStatus>::FailureOf(inSource);
        if (inSource.value())
            return source.get();
    }
    // Success with a null pointer means that no store has the entry, which callers must keep apart
    // from a failure.
    return static_cast<IStorage*>(nullptr);
}

Runtime::Result<bool, UserFileStatus> UnfinishedMigrationStorage::Exists(std::string_view file) {
    Runtime::Result<IStorage*, UserFileStatus> holder = Holder(file);
    if (!holder.Ok())
        return Runtime::Result<bool, UserFileStatus>::FailureOf(holder);
    return holder.value() != nullptr;
}

Runtime::Status<UserFileStatus> UnfinishedMigrationStorage::Delete(std::string_view file) {
    // The first failure stops the work, so the entry may remain in the stores after it. Calling
    // again is harmless, as deleting an absent entry has no effect.
    if (Runtime::Status<UserFileStatus> deleted = _target->Delete(file); !deleted.Ok())
        return deleted;
    for (const auto& source : _sources)
        if (Runtime::Status<UserFileStatus> deleted = source->Delete(file); !deleted.Ok())
            return deleted;
    return {};
}

Runtime::Status<UserFileStatus> UnfinishedMigrationStorage::Write(std::string_view file, std::string_view value) {
    // The target's copy wins from now on: a migration never replaces an entry the target holds.
    return _target->Write(file, value);
}

Engine::Task<Runtime::Status<UserFileStatus>> UnfinishedMigrationStorage::WriteAsync(std::string_view file,
                                                                                     std::string_view value) {
    // Forwarded because the base version would call Write and finish it before returning, losing
    // any asynchronous write the target offers.
    return _target->WriteAsync(file, value);
}

Runtime::Result<std::string, UserFileStatus> UnfinishedMigrationStorage::Read(std::string_view file) {
    Runtime::Result<IStorage*, UserFileStatus> holder = Holder(file);
    if (!holder.Ok())
        return Runtime::Result<std::string, UserFileStatus>::FailureOf(holder);
    return holder.value() ? holder.value()->Read(file) : std::string();
}

UnfinishedMigrationStorageFactory::UnfinishedMigrationStorageFactory(
    std::unique_ptr<IStorageFactory> target, std::vector<std::unique_ptr<IStorageFactory>> sources)
    : _target(std::move(target))
    , _sources(std::move(sources)) {
    if (!_target)
        throw std::invalid_argument("UnfinishedMigrationStorageFactory needs a target factory");
}

// The order of the source factories becomes the search order of Holder.
std::unique_ptr<IStorage> UnfinishedMigrationStorageFactory::Create() const {
    std::vector<std::unique_ptr<IStorage>> sources;
    sources.reserve(_sources.size());
    for (const auto& source : _sources)
        sources.push_back(source->Create());
    return std::make_unique<UnfinishedMigrationStorage>(_target->Create(), std::move(sources));
}

} // namespace Halvo::Users::Storage
