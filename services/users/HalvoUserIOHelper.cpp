/*
 * Puts ciphering and the bookkeeping of unreadable texts on top of the default store. Writes
 * encipher first and then store; ReadJson goes the other way and hands back the stored text when
 * deciphering fails, so the caller can pass it to KeepCorruptCopy. The kept copies are ordinary
 * entries beside the file, and a list entry records their order, which decides which ones are
 * dropped.
 */
#include "services/users/HalvoUserIOHelper.h"

#include "services/users/CryptHelper.h"
#include "services/users/HalvoStorage.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace Halvo::Users {

using Storage::HalvoStorage;

Runtime::Status<UserFileStatus> HalvoUserIOHelper::WriteJson(std::string_view fileName, std::string_view json) {
    return HalvoStorage::defaultStorage()->Write(fileName, CryptHelper::Encrypt(json));
}

Engine::Task<Runtime::Status<UserFileStatus>> HalvoUserIOHelper::WriteJsonAsync(std::string_view fileName,
                                                                               std::string_view json) {
    // Enciphering happens here, before the call returns; only the storing is left to WriteAsync.
    return HalvoStorage::defaultStorage()->WriteAsync(fileName, CryptHelper::Encrypt(json));
}

Runtime::Result<UserFileRead, UserFileStatus> HalvoUserIOHelper::ReadJson(std::string_view fileName) {
    using Read = Runtime::Result<UserFileRead, UserFileStatus>;
    // One store is held for both calls, so Exists and Read ask the same one even if the default is
    // replaced meanwhile.
    std::shared_ptr<Storage::IStorage> storage = HalvoStorage::defaultStorage();
    Runtime::Result<bool, UserFileStatus> exists = storage->Exists(fileName);
    if (!exists.Ok())
        return Read::FailureOf(exists);
    if (!exists.value())
        return UserFileRead{false, {}, {}, false};
    Runtime::Result<std::string, UserFileStatus> stored = storage->Read(fileName);
    if (!stored.Ok())
        return Read::FailureOf(stored);
    // The defaults say found with no text, which tells an empty entry from a missing one; Load
    // stops at the empty json in both cases.
    if (stored.value().empty())
        return UserFileRead{};
    Runtime::Result<PlainText, CryptStatus> plain = CryptHelper::TryDecrypt(stored.value());
    if (!plain.Ok()) {
        // The stored text travels with the failure, since the caller needs it to set a copy aside.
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

std::string HalvoUserIOHelper::CorruptCopyName(std::string_view fileName, const Runtime::DateTime& utc) {
    // The stamp is fixed in width and runs from year to millisecond, so comparing stamps as text
    // compares times.
    return std::string(fileName) + "." + utc.ToString("yyyyMMddHHmmssfff") + ".corrupt";
}

Runtime::Result<std::vector<std::string>, UserFileStatus>
HalvoUserIOHelper::CorruptCopyNames(std::string_view fileName) {
    Runtime::Result<std::string, UserFileStatus> list =
        HalvoStorage::defaultStorage()->Read(CorruptCopiesListName(fileName));
    if (!list.Ok())
        return Runtime::Result<std::vector<std::string>, UserFileStatus>::FailureOf(list);
    std::vector<std::string> names;
    std::string_view rest = list.value();
    while (!rest.empty()) {
        // Without a newline find gives npos, which is cut to the length. For "a\nb" the first
        // round takes a and drops two characters; the second takes b, and the cap on end + 1 keeps
        // the removal within the one character left.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0)
            names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

Runtime::Result<std::string, UserFileStatus> HalvoUserIOHelper::KeepCorruptCopy(std::string_view fileName,
                                                                                std::string_view storedText) {
    using Kept = Runtime::Result<std::string, UserFileStatus>;
    std::shared_ptr<Storage::IStorage> storage = HalvoStorage::defaultStorage();
    Runtime::Result<std::vector<std::string>, UserFileStatus> listed = CorruptCopyNames(fileName);
    if (!listed.Ok())
        return Kept::FailureOf(listed);
    std::vector<std::string> names = std::move(listed).value();

    // Two failures within one millisecond must not share a copy.
    const std::string stamped = CorruptCopyName(fileName, Runtime::DateTime::UtcNow());
    std::string name = stamped;
    for (int n = 2;; ++n) {
        Runtime::Result<bool, UserFileStatus> taken = storage->Exists(name);
        if (!taken.Ok())
            return Kept::FailureOf(taken);
        // The list is checked as well as the store: a listed name whose entry is gone, used again,
        // would stand in the list twice, and dropping the older mention would delete the new copy.
        if (!taken.value() && std::find(names.begin(), names.end(), name) == names.end())
            break;
        // Built from the stamped name each round, so the suffixes don't pile up: -2 is followed by
        // -3, not by -2-3.
        name = stamped.substr(0, stamped.size() - std::string_view(".corrupt").size()) + "-" + std::to_string(n) +
               ".corrupt";
    }
    if (Runtime::Status<UserFileStatus> written = storage->Write(name, storedText); !written.Ok())
        return Kept::FailureOf(written);

    names.push_back(name);
    // Three listed names and the new one make 4, so 1 is dropped and indexes 1 to 3 stay;
    // comparing first keeps the unsigned subtraction from wrapping when fewer are listed.
    const std::size_t dropped = names.size() > CorruptCopiesKept ? names.size() - CorruptCopiesKept : 0;
    std::string list;
    for (std::size_t i = dropped; i < names.size(); ++i)
        list += names[i] + "\n";
    if (Runtime::Status<UserFileStatus> listedNow = storage->Write(CorruptCopiesListName(fileName), list);
        !listedNow.Ok()) {
        // Unlisted, the copy would never be dropped; the caller keeps the text and tries again.
        (void)storage->Delete(name);
        return Kept::FailureOf(listedNow);
    }
    // Only once the list names the newer copies; an old copy that fails to go stays as a stray entry, never lost.
    for (std::size_t i = 0; i < dropped; ++i)
        (void)storage->Delete(names[i]);
    return name;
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
