/*
 * Holds the default user-file store and makes stores by type. One static state pairs the default
 * factory with the current store: the factory is made with the state, the store when it is first
 * asked for, overridden or exchanged. Migration makes two stores of its own from the given types
 * and leaves the default alone. Nothing here guards the state with a lock, so calls must stay on
 * one thread.
 */
#include "services/users/HalvoStorage.h"

#include "services/users/DummyStorage.h"
#include "services/users/FileStorage.h"
#include "services/users/FolderSourceFactoryChooser.h"
#include "services/users/PrefsStorage.h"

#include <stdexcept>

namespace Halvo::Users::Storage {
namespace {

struct DefaultState {
    std::unique_ptr<IStorageFactory> factory;
    // Null means not made yet, and defaultStorage() then asks the factory; a null exchange brings
    // this state back.
    std::shared_ptr<IStorage> storage;
};

DefaultState& State() {
    // Only the factory is made here, so a program that overrides the store first does not create
    // the default one on the way.
    static DefaultState state{HalvoStorage::CreateStorageFactory(StorageType::AndroidFiles), nullptr};
    return state;
}

[[noreturn]] void ThrowUnknown(StorageType storageType) {
    throw std::out_of_range("storageType: " + std::to_string(static_cast<int>(storageType)) +
                            " is not a StorageType; pass one of its members");
}

std::unique_ptr<IStorageFactory> FileFactory(FolderType folderType) {
    std::shared_ptr<const IFolderSource> source = AndroidFolderSourceFactoryChooser::CreateFactory(folderType)->Create();
    return std::make_unique<FileStorageFactory>(std::move(source));
}

// Moves one file; the source copy goes only once the target reads back the same text.
Runtime::Status<UserFileStatus> MoveFile(IStorage& source, IStorage& target, const std::string& file) {
    Runtime::Result<std::string, UserFileStatus> text = source.Read(file);
    if (!text.Ok())
        return Runtime::Status<UserFileStatus>::FailureOf(text);
    if (Runtime::Status<UserFileStatus> written = target.Write(file, text.value()); !written.Ok())
        return written;
    Runtime::Result<std::string, UserFileStatus> check = target.Read(file);
    if (!check.Ok())
        return Runtime::Status<UserFileStatus>::FailureOf(check);
    if (check.value() != text.value()) {
        return {UserFileStatus::StorageFailed,
                "the target store did not keep " + file + " as written; its source copy stays"};
    }
    // A failed delete is returned as the failure of the move although the target already holds the
    // text.
    return source.Delete(file);
}

} // namespace

std::shared_ptr<IStorage> HalvoStorage::defaultStorage() {
    DefaultState& state = State();
    if (!state.storage) state.storage = state.factory->Create();
    return state.storage;
}

void HalvoStorage::OverrideStorage(const IStorageFactory& storageFactory) {
    // The new store is made before the assignment, so if Create throws the current one stays in
    // place.
    State().storage = storageFactory.Create();
}

std::shared_ptr<IStorage> HalvoStorage::ExchangeDefaultStorage(std::shared_ptr<IStorage> storage) {
    // Handing the returned pointer back in a second call restores the earlier store, a null one
    // included.
    return std::exchange(State().storage, std::move(storage));
}

std::unique_ptr<IStorage> HalvoStorage::CreateStorage(StorageType storageType) {
    switch (storageType) {
    case StorageType::None:
        return std::make_unique<DummyStorage>();
    case StorageType::KeyValuePrefs:
        return CreatePrefStorage();
    case StorageType::PersistentDataPath:
        return CreateFileStorage(FolderType::PersistentDataPath);
    case StorageType::AndroidFiles:
        return CreateFileStorage(FolderType::AndroidFiles);
    case StorageType::AndroidAppDataFolder:
        return CreateFileStorage(FolderType::AndroidAppDataFolder);
    }
    // Reached only by a number cast to StorageType that matches no case, since every case returns.
    ThrowUnknown(storageType);
}

// Follows the same mapping as CreateStorage; a new StorageType needs a case in both, or one of
// them throws for it.
std::unique_ptr<IStorageFactory> HalvoStorage::CreateStorageFactory(StorageType storageType) {
    switch (storageType) {
    case StorageType::None:
        return std::make_unique<DummyStorageFactory>();
    case StorageType::KeyValuePrefs:
        return std::make_unique<StorageFactory<PrefsStorage>>();
    case StorageType::PersistentDataPath:
        return FileFactory(FolderType::PersistentDataPath);
    case StorageType::AndroidFiles:
        return FileFactory(FolderType::AndroidFiles);
    case StorageType::AndroidAppDataFolder:
        return FileFactory(FolderType::AndroidAppDataFolder);
    }
    ThrowUnknown(storageType);
}

std::unique_ptr<IStorage> HalvoStorage::CreatePrefStorage() {
    return StorageFactory<PrefsStorage>().Create();
}

std::unique_ptr<IStorage> HalvoStorage::CreateFileStorage(FolderType folderType) {
    return FileFactory(folderType)->Create();
}

Runtime::Status<UserFileStatus> HalvoStorage::Migrate(StorageType sourceStorageType, StorageType targetStorageType,
                                                      const std::vector<std::string>& files,
                                                      IMigrationAnalytics* analytics) {
    // If both types lead to the same place, a file in the source is also found in the target, so
    // nothing moves.
    std::unique_ptr<IStorage> source = CreateStorage(sourceStorageType);
    std::unique_ptr<IStorage> target = CreateStorage(targetStorageType);

    // All existence checks come before the first move, so a failed check leaves both stores as
    // they were. With files a, b and c, where the target holds a and the source holds a and b,
    // only b is listed.
    std::vector<std::string> moving;
    for (const std::string& file : files) {
        Runtime::Result<bool, UserFileStatus> inTarget = target->Exists(file);
        if (!inTarget.Ok())
            return Runtime::Status<UserFileStatus>::FailureOf(inTarget);
        if (inTarget.value())
            continue;
        Runtime::Result<bool, UserFileStatus> inSource = source->Exists(file);
        if (!inSource.Ok())
            return Runtime::Status<UserFileStatus>::FailureOf(inSource);
        if (inSource.value())
            moving.push_back(file);
    }
    if (moving.empty())
        return {};

    auto report = [&](std::string_view name, const std::string* error) {
        if (!analytics) return;
        MigrationAnalyticsEvent event{std::string(name),
                                      {{std::string(HalvoStorageAnalytics::migrationSource), ToString(sourceStorageType)},
                                       {std::string(HalvoStorageAnalytics::migrationTarget), ToString(targetStorageType)}}};
        if (error) event.parameters.emplace_back(std::string(HalvoStorageAnalytics::exception), *error);
        analytics->Report(event);
    };

    report(HalvoStorageAnalytics::startMigration, nullptr);
    for (const std::string& file : moving) {
        // With three files and a failure on the second, the first stays moved and the third stays
        // in the source; a later run skips the first because the target has it.
        if (Runtime::Status<UserFileStatus> moved = MoveFile(*source, *target, file); !moved.Ok()) {
            report(HalvoStorageAnalytics::migrationException, &moved.message());
            return moved;
        }
    }
    report(HalvoStorageAnalytics::finishMigration, nullptr);
    return {};
}

} // namespace Halvo::Users::Storage
