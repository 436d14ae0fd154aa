#include "services/users/HalvoUserIOHelper.h"

#include "services/users/CryptHelper.h"
#include "services/users/HalvoStorage.h"

#include "platform/runtime/Log.h"

namespace Halvo::Users {

using Storage::HalvoStorage;

Runtime::Status<UserFileStatus> HalvoUserIOHelper::WriteJson(std::string_view fileName, std::string_view json) {
    return HalvoStorage::defaultStorage()->Write(fileName, CryptHelper::Encrypt(json));
}

Runtime::Result<UserFileRead, UserFileStatus> HalvoUserIOHelper::ReadJson(std::string_view fileName) {
    using Read = Runtime::Result<UserFileRead, UserFileStatus>;
    std::shared_ptr<Storage::IStorage> storage = HalvoStorage::defaultStorage();
    Runtime::Result<bool, UserFileStatus> exists = storage->Exists(fileName);
    if (!exists.Ok())
        return Read::FailureOf(exists);
    if (!exists.value())
        return UserFileRead{false, {}, {}, false};
    Runtime::Result<std::string, UserFileStatus> stored = storage->Read(fileName);
    if (!stored.Ok())
        return Read::FailureOf(stored);
    if (stored.value().empty())
        return UserFileRead{};
    Runtime::Result<PlainText, CryptStatus> plain = CryptHelper::TryDecrypt(stored.value());
    if (!plain.Ok()) {
        return {UserFileStatus::Undecipherable,
                "cannot decipher the stored text: " + std::string(CryptHelper::Describe(plain.code())),
                UserFileRead{true, std::move(stored).value(), {}, false}};
    }
    PlainText deciphered = std::move(plain).value();
    return UserFileRead{true, std::move(stored).value(), std::move(deciphered.text), deciphered.usedLegacyKey};
}

Runtime::Result<std::string, UserFileStatus> HalvoUserIOHelper::LoadEncryptedText(std::string_view fileName) {
    return HalvoStorage::defaultStorage()->Read(fileName);
}

std::string HalvoUserIOHelper::LoadDecryptedText(std::string_view fileName) {
    Runtime::Result<std::string, UserFileStatus> stored = LoadEncryptedText(fileName);
    if (!stored.Ok()) {
        Runtime::Log::Error("HalvoUserIOHelper: " + stored.message());
        return {};
    }
    return stored.value().empty() ? std::string() : CryptHelper::Decrypt(stored.value());
}

Runtime::Status<UserFileStatus> HalvoUserIOHelper::KeepCorruptCopy(std::string_view fileName,
                                                                   std::string_view storedText) {
    return HalvoStorage::defaultStorage()->Write(CorruptCopyName(fileName), storedText);
}

Runtime::Status<UserFileStatus> HalvoUserIOHelper::ClearFile(std::string_view fileName) {
    return HalvoStorage::defaultStorage()->Delete(fileName);
}

Runtime::Status<UserFileStatus> HalvoUserIOHelper::Reset(std::string_view fileName) {
    return ClearFile(fileName);
}

Runtime::Status<UserFileStatus> HalvoUserIOHelper::Remove(std::string_view fileName) {
    return ClearFile(fileName);
}

} // namespace Halvo::Users
