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
void Note(Status& first, Status problem) {
    if (problem) return;
    Runtime::Log::Error("UserFilesConfig: " + problem.error);
    if (first) first = std::move(problem);
}

} // namespace

void UserFilesConfig::LoadFiles() const {
    for (const std::weak_ptr<HalvoUserModelBase>& config : configs) {
        if (std::shared_ptr<HalvoUserModelBase> model = config.lock()) model->Load();
    }
}

Status UserFilesConfig::ClearProgress() const {
    return ClearProgress(files, &HalvoUserIOHelper::ClearFile);
}

Status UserFilesConfig::LeaveRewards() const {
    return LeaveRewards(files, &HalvoUserIOHelper::ClearFile);
}

Status UserFilesConfig::ClearProgress(const std::vector<std::string>& fileNames, const ClearFunc& clearFunc) const {
    return ClearExcept(fileNames, clearFunc, {&settingsFiles, &purchaseFiles});
}

Status UserFilesConfig::LeaveRewards(const std::vector<std::string>& fileNames, const ClearFunc& clearFunc) const {
    return ClearExcept(fileNames, clearFunc, {&settingsFiles, &purchaseFiles, &rewardFiles});
}

Status UserFilesConfig::ClearExcept(const std::vector<std::string>& fileNames, const ClearFunc& clearFunc,
                                    const std::vector<const std::vector<std::string>*>& kept) const {
    Status first;
    for (const std::string& file : fileNames) {
        const bool keep = std::any_of(kept.begin(), kept.end(), [&](const auto* list) { return Contains(*list, file); });
        if (!keep) Note(first, clearFunc(file));
    }
    return first;
}

Status UserFilesConfig::Migrate(Storage::StorageType sourceStorageType, Storage::StorageType targetStorageType) const {
    const std::string source = Storage::ToString(sourceStorageType);
    const std::string target = Storage::ToString(targetStorageType);
    Runtime::Log::Info(Runtime::Format("Check migration {0}->{1}", source, target));
    if (Storage::HalvoStorage::AreStorageEqual(sourceStorageType, targetStorageType)) return Status::Success();
    Runtime::Log::Info(Runtime::Format("Prepare migration {0}->{1}", source, target));
    std::shared_ptr<Storage::IMigrationAnalytics> reporter = analytics.lock();
    Status migrated = Storage::HalvoStorage::Migrate(sourceStorageType, targetStorageType, files, reporter.get());
    Status first;
    Note(first, migrated);
    return first;
}

std::vector<DumpFile> UserFilesConfig::CreateDumpFiles(const std::vector<std::string>& fileNames,
                                                       Status& status) const {
    std::vector<DumpFile> entries;
    entries.reserve(fileNames.size());
    for (const std::string& file : fileNames) {
        Result<std::string> stored = HalvoUserIOHelper::LoadEncryptedText(file);
        Note(status, stored.status);
        entries.push_back({file, stored ? std::move(stored.value) : std::string()});
    }
    return entries;
}

Result<DumpModel> UserFilesConfig::CreateDump() const {
    Result<DumpModel> dump;
    dump.value.key = CryptHelper::key();
    dump.value.files = CreateDumpFiles(files, dump.status);
    return dump;
}

Result<std::string> UserFilesConfig::GetDataAsEncryptedJson() const {
    Result<DumpModel> dump = CreateDump();
    return {dump.value.ToEncryptedString(), std::move(dump.status)};
}

Result<DumpFileAttachment> UserFilesConfig::CreateDumpAttachment() const {
    Result<std::string> text = GetDataAsEncryptedJson();
    return {{CreateDumpFileName(), HalvoEncoding::StringToBytes(text.value)}, std::move(text.status)};
}

std::string UserFilesConfig::CreateDumpFileName() {
    const Runtime::DateTime now = Runtime::DateTime::Now();
    return Runtime::Format("{0}.{1:00}.{2:00}.{3:00}-{4:00}-{5:00}.dump", now.Year(), now.Month(), now.Day(),
                           now.Hour(), now.Minute(), now.Second());
}

Status UserFilesConfig::WriteDumpEntry(const DumpFile& entry, const Runtime::Bytes& dumpKey) const {
    if (!Storage::IsPlainFileName(entry.key) || entry.key.find("..") != std::string::npos) {
        return Status::Failure("refused dump entry \"" + entry.key + "\": not a plain file name");
    }
    if (!Contains(files, entry.key)) {
        return Status::Failure("refused dump entry \"" + entry.key + "\": not a user file of this set");
    }
    if (entry.value.empty()) return Storage::HalvoStorage::defaultStorage()->Write(entry.key, {});
    DecryptResult plain = CryptHelper::DecryptUnsafe(entry.value, dumpKey, dumpKey);
    if (!plain.Ok()) {
        return Status::Failure("dump entry " + entry.key + " does not decipher (" +
                               std::string(CryptHelper::Describe(plain.status)) + "); the local file is kept");
    }
    return Storage::HalvoStorage::defaultStorage()->Write(entry.key, CryptHelper::Encrypt(plain.text));
}

Status UserFilesConfig::SetDataByEncryptedJson(std::string_view encryptedJson) const {
    Result<DumpModel> dump = DumpModel::FromEncryptedString(encryptedJson);
    if (!dump) return dump.status;
    const Runtime::Bytes dumpKey = Runtime::Ascii::GetBytes(dump.value.key);
    Status first;
    for (const DumpFile& entry : dump.value.files) Note(first, WriteDumpEntry(entry, dumpKey));
    return first;
}

} // namespace Halvo::Users
