/*
 * Works on the listed user files as one set. Clearing walks the list and skips the kept names;
 * migration hands the list to HalvoStorage; a dump gathers the stored texts together with their
 * key, and unpacking deciphers each entry with the dump's key and enciphers it anew. Loops over
 * files go on past a failing one, with Note logging each problem and keeping the first for the
 * caller. A dump with failures still travels up as a partial result beside its status.
 */
#include "services/users/UserFilesConfig.h"

#include "services/users/FileStorage.h"
#include "services/users/HalvoEncoding.h"
#include "services/users/HalvoStorage.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace Halvo::Users {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Keeps the first failure; logs each one.
void Note(Runtime::Status<UserFileStatus>& first, Runtime::Status<UserFileStatus> problem) {
    if (problem.Ok())
        return;
    // Must come before the move below, which may take the message away.
    Runtime::Log::Error("UserFilesConfig: " + problem.message());
    // If a first file fails and then a second, both are logged but the caller gets the first one's
    // status.
    if (first.Ok())
        first = std::move(problem);
}

} // namespace

void UserFilesConfig::LoadFiles() const {
    for (const std::weak_ptr<HalvoUserModelBase>& config : configs) {
        // The lock keeps the model alive during Load; a model that no longer exists is skipped
        // without a failure.
        if (std::shared_ptr<HalvoUserModelBase> model = config.lock()) model->Load();
    }
}

Runtime::Status<UserFileStatus> UserFilesConfig::ClearProgress() const {
    return ClearProgress(files, &HalvoUserIOHelper::ClearFile);
}

Runtime::Status<UserFileStatus> UserFilesConfig::LeaveRewards() const {
    return LeaveRewards(files, &HalvoUserIOHelper::ClearFile);
}

Runtime::Status<UserFileStatus> UserFilesConfig::ClearProgress(const std::vector<std::string>& fileNames,
                                                               const ClearFunc& clearFunc) const {
    return ClearExcept(fileNames, clearFunc, {&settingsFiles, &purchaseFiles});
}

Runtime::Status<UserFileStatus> UserFilesConfig::LeaveRewards(const std::vector<std::string>& fileNames,
                                                              const ClearFunc& clearFunc) const {
    return ClearExcept(fileNames, clearFunc, {&settingsFiles, &purchaseFiles, &rewardFiles});
}

// A name found in any kept list is left alone. With files a, b and c, where a is a settings file
// and c a reward file, ClearProgress clears b and c, while LeaveRewards clears only b.
Runtime::Status<UserFileStatus>
UserFilesConfig::ClearExcept(const std::vector<std::string>& fileNames, const ClearFunc& clearFunc,
                             const std::vector<const std::vector<std::string>*>& kept) const {
    Runtime::Status<UserFileStatus> first;
    for (const std::string& file : fileNames) {
        const bool keep = std::any_of(kept.begin(), kept.end(), [&](const auto* list) { return Contains(*list, file); });
        if (!keep) Note(first, clearFunc(file));
    }
    return first;
}

Runtime::Status<UserFileStatus> UserFilesConfig::Migrate(Storage::StorageType sourceStorageType,
                                                         Storage::StorageType targetStorageType) const {
    const std::string source = Storage::ToString(sourceStorageType);
    const std::string target = Storage::ToString(targetStorageType);
    Runtime::Log::Info(Runtime::Format("Check migration {0}->{1}", source, target));
    // Equal storages return ok here, before the analytics or the stores are touched.
    if (Storage::HalvoStorage::AreStorageEqual(sourceStorageType, targetStorageType))
        return {};
    Runtime::Log::Info(Runtime::Format("Prepare migration {0}->{1}", source, target));
    // Held in a local for the whole call, because Migrate gets only a bare pointer; that pointer
    // is null when the reporter is gone or was not set.
    std::shared_ptr<Storage::IMigrationAnalytics> reporter = analytics.lock();
    Runtime::Status<UserFileStatus> migrated =
        Storage::HalvoStorage::Migrate(sourceStorageType, targetStorageType, files, reporter.get());
    Runtime::Status<UserFileStatus> first;
    // Note serves here for its logging; the status itself is returned unchanged.
    Note(first, migrated);
    return first;
}

// Gives one entry per name, in order, even for files that fail. A failure already in status is
// kept, so the caller should pass in a fresh one.
std::vector<DumpFile> UserFilesConfig::CreateDumpFiles(const std::vector<std::string>& fileNames,
                                                       Runtime::Status<UserFileStatus>& status) const {
    std::vector<DumpFile> entries;
    entries.reserve(fileNames.size());
    for (const std::string& file : fileNames) {
        Runtime::Result<std::string, UserFileStatus> stored = HalvoUserIOHelper::LoadEncryptedText(file);
        if (!stored.Ok())
            Note(status, Runtime::Status<UserFileStatus>::FailureOf(stored));
        // An unreadable file looks the same in the dump as an empty one, and unpacking would store
        // it as the empty text; the failure in status is what tells them apart.
        entries.push_back({file, stored.Ok() ? std::move(stored).value() : std::string()});
    }
    return entries;
}

Runtime::Result<DumpModel, UserFileStatus> UserFilesConfig::CreateDump() const {
    DumpModel dump;
    // The file texts go into the dump still enciphered, so the key that deciphers them has to
    // travel along.
    dump.key = CryptHelper::key();
    Runtime::Status<UserFileStatus> status;
    dump.files = CreateDumpFiles(files, status);
    if (!status.Ok())
        return {status.code(), status.message(), std::move(dump)};
    return dump;
}

Runtime::Result<std::string, UserFileStatus> UserFilesConfig::GetDataAsEncryptedJson() const {
    Runtime::Result<DumpModel, UserFileStatus> dump = CreateDump();
    // partial() is used whether or not the dump succeeded, so a failed dump still yields its text,
    // returned below with the same code and message.
    std::string text = dump.partial().ToEncryptedString();
    if (!dump.Ok())
        return {dump.code(), dump.message(), std::move(text)};
    return text;
}

Runtime::Result<DumpFileAttachment, UserFileStatus> UserFilesConfig::CreateDumpAttachment() const {
    Runtime::Result<std::string, UserFileStatus> text = GetDataAsEncryptedJson();
    DumpFileAttachment attachment{CreateDumpFileName(), HalvoEncoding::StringToBytes(text.partial())};
    if (!text.Ok())
        return {text.code(), text.message(), std::move(attachment)};
    return attachment;
}

std::string UserFilesConfig::CreateDumpFileName() {
    // Read once, so that all the fields come from the same moment.
    const Runtime::DateTime now = Runtime::DateTime::Now();
    return Runtime::Format("{0}.{1:00}.{2:00}.{3:00}-{4:00}-{5:00}.dump", now.Year(), now.Month(), now.Day(),
                           now.Hour(), now.Minute(), now.Second());
}

Runtime::Status<UserFileStatus> UserFilesConfig::WriteDumpEntry(const DumpFile& entry,
                                                                const Runtime::Bytes& dumpKey) const {
    // The name comes from the dump, so it is checked before the storage sees it. The ".." test
    // matches anywhere, so "save..old" is refused as well.
    if (!Storage::IsPlainFileName(entry.key) || entry.key.find("..") != std::string::npos) {
        return {UserFileStatus::Refused, "refused dump entry \"" + entry.key + "\": not a plain file name"};
    }
    if (!Contains(files, entry.key)) {
        return {UserFileStatus::Refused, "refused dump entry \"" + entry.key + "\": not a user file of this set"};
    }
    // An empty value is not cipher text: it skips deciphering, which would fail or change it, and
    // is stored empty.
    if (entry.value.empty()) return Storage::HalvoStorage::defaultStorage()->Write(entry.key, {});
    // Deciphering finishes before any write, so a wrong key or damaged text returns with the local
    // file untouched.
    Runtime::Result<std::string, CryptStatus> plain = CryptHelper::DecryptUnsafe(entry.value, dumpKey, dumpKey);
    if (!plain.Ok()) {
        return {UserFileStatus::Undecipherable, "dump entry " + entry.key + " does not decipher (" +
                                                    std::string(CryptHelper::Describe(plain.code())) +
                                                    "); the local file is kept"};
    }
    // The dump's key may differ from the local one; storing the value as it came could leave a
    // file that later loads cannot decipher.
    return Storage::HalvoStorage::defaultStorage()->Write(entry.key, CryptHelper::Encrypt(plain.value()));
}

Runtime::Status<UserFileStatus> UserFilesConfig::SetDataByEncryptedJson(std::string_view encryptedJson) const {
    Runtime::Result<DumpModel, UserFileStatus> dump = DumpModel::FromEncryptedString(encryptedJson);
    // A dump that does not open fails as a whole, before any entry is written.
    if (!dump.Ok())
        return Runtime::Status<UserFileStatus>::FailureOf(dump);
    const Runtime::Bytes dumpKey = Runtime::Ascii::GetBytes(dump.value().key);
    Runtime::Status<UserFileStatus> first;
    // Entries are written one at a time without rollback: if the second of three fails, the first
    // and third are still stored.
    for (const DumpFile& entry : dump.value().files)
        Note(first, WriteDumpEntry(entry, dumpKey));
    return first;
}

} // namespace Halvo::Users
