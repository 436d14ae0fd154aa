#pragma once

#include "services/users/DumpModel.h"
#include "services/users/HalvoUserModel.h"
#include "services/users/MigrationAnalytics.h"
#include "services/users/StorageType.h"
#include "services/users/UserFileStatus.h"

#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Users {

// The set of the game's user files (a data asset): loads its models together, clears progress, migrates the set
// between storages and packs it into a save dump or unpacks one. Failures are logged once and returned.
class UserFilesConfig {
public:
    // Not stored: the models to load together and where migration events go; set by their owner.
    std::vector<std::weak_ptr<HalvoUserModelBase>> configs;
    std::weak_ptr<Storage::IMigrationAnalytics> analytics;

    std::vector<std::string> files;         // every user file of the set, in dump order
    std::vector<std::string> settingsFiles; // kept by ClearProgress and LeaveRewards
    std::vector<std::string> purchaseFiles; // kept by ClearProgress and LeaveRewards
    std::vector<std::string> rewardFiles;   // kept by LeaveRewards only

    HALVO_FIELDS(UserFilesConfig,
                 HALVO_FIELD(files, "_files"),
                 HALVO_FIELD(settingsFiles, "_settingsFiles"),
                 HALVO_FIELD(purchaseFiles, "_purchaseFiles"),
                 HALVO_FIELD(rewardFiles, "_rewardFiles"))

    // Load of every live model of `configs`, in order.
    void LoadFiles() const;
    // Deletes every file of the set that is neither a settings nor a purchase file.
    Runtime::Status<UserFileStatus> ClearProgress() const;
    // As ClearProgress, keeping reward files too.
    Runtime::Status<UserFileStatus> LeaveRewards() const;
    // Moves the files the target lacks and the source holds (Storage::HalvoStorage::Migrate); equal types do nothing.
    Runtime::Status<UserFileStatus> Migrate(Storage::StorageType sourceStorageType,
                                            Storage::StorageType targetStorageType) const;

    // Key = the user-file key, one entry per file of the set with its stored text (empty when missing). A file
    // that can't be read gets an empty entry and makes it a failure, which keeps the dump (partial()), so a caller
    // can refuse to upload it or use it anyway.
    Runtime::Result<DumpModel, UserFileStatus> CreateDump() const;
    Runtime::Result<std::string, UserFileStatus> GetDataAsEncryptedJson() const;
    // Named from the local time now, "yyyy.MM.dd.HH-mm-ss.dump"; outcome as CreateDump's.
    Runtime::Result<DumpFileAttachment, UserFileStatus> CreateDumpAttachment() const;

    // Writes the dump's files into the default storage, re-enciphered under the user-file key. Only entries named
    // by `files` are written; any other name (one with a path separator or ".." among them) is refused and logged.
    // An entry with an empty value is stored as the empty text; one that doesn't decipher leaves the local file as
    // it is. Every other entry is still written; the failure names the first problem. Models are not reloaded.
    Runtime::Status<UserFileStatus> SetDataByEncryptedJson(std::string_view encryptedJson) const;

private:
    using ClearFunc = std::function<Runtime::Status<UserFileStatus>(std::string_view)>;
    Runtime::Status<UserFileStatus> ClearProgress(const std::vector<std::string>& fileNames,
                                                  const ClearFunc& clearFunc) const;
    Runtime::Status<UserFileStatus> LeaveRewards(const std::vector<std::string>& fileNames,
                                                 const ClearFunc& clearFunc) const;
    Runtime::Status<UserFileStatus> ClearExcept(const std::vector<std::string>& fileNames, const ClearFunc& clearFunc,
                                                const std::vector<const std::vector<std::string>*>& kept) const;
    std::vector<DumpFile> CreateDumpFiles(const std::vector<std::string>& fileNames,
                                          Runtime::Status<UserFileStatus>& status) const;
    Runtime::Status<UserFileStatus> WriteDumpEntry(const DumpFile& entry, const Runtime::Bytes& dumpKey) const;
    static std::string CreateDumpFileName();
};

} // namespace Halvo::Users
