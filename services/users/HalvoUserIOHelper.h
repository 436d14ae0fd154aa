#pragma once

#include "services/users/UserFileStatus.h"

#include "platform/engine/Task.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonForms.h"
#include "platform/runtime/Result.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Users {

// What reading a user file gave. A failed read keeps what it got before failing: StorageFailed or Refused when the
// storage could not tell or read the entry, Undecipherable when neither the user-file key nor the legacy key
// deciphers the stored text, BadJson when the deciphered text is not JSON for the record.
struct UserFileRead {
    bool found = true;          // as the user-file reader's flag: false only when there is no entry
    std::string storedText;     // the stored text as read (kept aside when it can't be read into the record)
    std::string json;           // the deciphered text when it was deciphered
    bool usedLegacyKey = false; // only the legacy key deciphered it
};

// Reads and writes user files in the default storage: record → JSON → UTF-8 → DES-CBC (user-file key as key and IV)
// → Base64. Reports by status; logs nothing.
class HalvoUserIOHelper {
public:
    // How many unreadable texts of one file are kept aside; keeping another deletes the oldest.
    static constexpr std::size_t CorruptCopiesKept = 3;

    // Where an unreadable stored text set aside at `utc` is kept: "<fileName>.<yyyyMMddHHmmssfff>.corrupt".
    static std::string CorruptCopyName(std::string_view fileName, const Runtime::DateTime& utc);
    // The entry naming the kept copies of the file, one per line, oldest first.
    static std::string CorruptCopiesListName(std::string_view fileName) {
        return std::string(fileName) + ".corrupt.list";
    }
    // The kept copies of the file, oldest first.
    static Runtime::Result<std::vector<std::string>, UserFileStatus> CorruptCopyNames(std::string_view fileName);

    template <Runtime::IsRecord T>
    static Runtime::Status<UserFileStatus> Save(std::string_view fileName, const T& file) {
        return WriteJson(fileName, Runtime::ToJson(file));
    }
    // As Save, with the storing left to the storage's WriteAsync; the record is read before this returns.
    template <Runtime::IsRecord T>
    static Engine::Task<Runtime::Status<UserFileStatus>> SaveAsync(std::string_view fileName, const T& file) {
        return WriteJsonAsync(fileName, Runtime::ToJson(file));
    }

    // Overwrites the fields of `file` named in the stored file; no entry or an empty stored text changes nothing,
    // and on any failure `file` is left exactly as it was.
    template <Runtime::IsRecord T>
    static Runtime::Result<UserFileRead, UserFileStatus> Load(std::string_view fileName, T& file) {
        Runtime::Result<UserFileRead, UserFileStatus> load = ReadJson(fileName);
        if (!load.Ok() || load.value().json.empty())
            return load;
        if (Runtime::Status<Runtime::JsonStatus> read = Runtime::FromJsonOverwrite(load.value().json, file);
            !read.Ok()) {
            return {UserFileStatus::BadJson, "the stored text is not JSON for the record: " + read.message(),
                    std::move(load).value()};
        }
        return load;
    }

    // A new record equal to `file`, made through its JSON. A record whose JSON doesn't read back is a programming
    // error (std::logic_error).
    template <Runtime::IsRecord T>
    static T Clone(const T& file) {
        T copy{};
        if (Runtime::Status<Runtime::JsonStatus> read = Runtime::FromJsonOverwrite(Runtime::ToJson(file), copy);
            !read.Ok()) {
            throw std::logic_error("HalvoUserIOHelper::Clone: the record's JSON does not read back (" + read.message() +
                                   "); fix its fields");
        }
        return copy;
    }

    static Runtime::Status<UserFileStatus> WriteJson(std::string_view fileName, std::string_view json);
    static Engine::Task<Runtime::Status<UserFileStatus>> WriteJsonAsync(std::string_view fileName,
                                                                       std::string_view json);
    // The stored text deciphered with the key fallback; empty json for an empty stored text.
    static Runtime::Result<UserFileRead, UserFileStatus> ReadJson(std::string_view fileName);

    // The stored text; the empty text when there is no entry.
    static Runtime::Result<std::string, UserFileStatus> LoadEncryptedText(std::string_view fileName);
    // The stored text deciphered, or the empty text when there is no entry; failures are logged and give the empty text.
    static std::string LoadDecryptedText(std::string_view fileName);
    // Stores the text under a new CorruptCopyName (now, by the game clock) and returns that name; then deletes the
    // copies beyond the newest CorruptCopiesKept. On failure nothing is kept and no older copy is deleted.
    static Runtime::Result<std::string, UserFileStatus> KeepCorruptCopy(std::string_view fileName,
                                                                        std::string_view storedText);

    // Each deletes the entry from the default storage.
    static Runtime::Status<UserFileStatus> ClearFile(std::string_view fileName);
    static Runtime::Status<UserFileStatus> Reset(std::string_view fileName);
    static Runtime::Status<UserFileStatus> Remove(std::string_view fileName);
};

} // namespace Halvo::Users
