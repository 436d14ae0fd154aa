#include "services/users/HalvoUserIOHelper.h"

#include "services/users/CryptHelper.h"
#include "services/users/HalvoStorage.h"

#include "platform/runtime/Log.h"

namespace Halvo::Users {

using Storage::HalvoStorage;

Status HalvoUserIOHelper::WriteJson(std::string_view fileName, std::string_view json) {
    return HalvoStorage::defaultStorage()->Write(fileName, CryptHelper::Encrypt(json));
}

UserFileLoad HalvoUserIOHelper::ReadJson(std::string_view fileName) {
    std::shared_ptr<Storage::IStorage> storage = HalvoStorage::defaultStorage();
    Result<bool> exists = storage->Exists(fileName);
    if (!exists) return {UserFileStatus::ReadFailed, exists.status.error, {}, {}, false};
    if (!exists.value) return {UserFileStatus::Missing, {}, {}, {}, false};
    Result<std::string> stored = storage->Read(fileName);
    if (!stored) return {UserFileStatus::ReadFailed, stored.status.error, {}, {}, false};
    if (stored.value.empty()) return {};
    DecryptResult plain = CryptHelper::TryDecrypt(stored.value);
    if (!plain.Ok()) {
        return {UserFileStatus::Undecipherable, "cannot decipher the stored text: " +
                                                    std::string(CryptHelper::Describe(plain.status)),
                std::move(stored.value), {}, false};
    }
    UserFileLoad load{UserFileStatus::Loaded, {}, {}, std::move(plain.text), plain.usedLegacyKey};
    load.storedText = std::move(stored.value);
    return load;
}

Result<std::string> HalvoUserIOHelper::LoadEncryptedText(std::string_view fileName) {
    return HalvoStorage::defaultStorage()->Read(fileName);
}

std::string HalvoUserIOHelper::LoadDecryptedText(std::string_view fileName) {
    Result<std::string> stored = LoadEncryptedText(fileName);
    if (!stored) {
        Runtime::Log::Error("HalvoUserIOHelper: " + stored.status.error);
        return {};
    }
    return stored.value.empty() ? std::string() : CryptHelper::Decrypt(stored.value);
}

Status HalvoUserIOHelper::KeepCorruptCopy(std::string_view fileName, std::string_view storedText) {
    return HalvoStorage::defaultStorage()->Write(CorruptCopyName(fileName), storedText);
}

Status HalvoUserIOHelper::ClearFile(std::string_view fileName) {
    return HalvoStorage::defaultStorage()->Delete(fileName);
}

Status HalvoUserIOHelper::Reset(std::string_view fileName) {
    return ClearFile(fileName);
}

Status HalvoUserIOHelper::Remove(std::string_view fileName) {
    return ClearFile(fileName);
}

} // namespace Halvo::Users
