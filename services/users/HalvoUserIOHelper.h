#pragma once

#include "services/users/Status.h"

#include "platform/runtime/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvo::Users {

enum class UserFileStatus {
    Loaded,         // read over the record (an empty stored text changes nothing)
    Missing,        // the default storage has no such entry; the record is untouched
    ReadFailed,     // the storage could not tell or read the entry
    Undecipherable, // neither the user-file key nor the legacy key deciphers the stored text
    BadJson,        // the deciphered text is not JSON for the record
};

struct UserFileLoad {
    UserFileStatus status = UserFileStatus::Loaded;
    std::string error;          // why, when not Loaded or Missing (never the content or a key)
    std::string storedText;     // the stored text as read (kept aside when it can't be read into the record)
    std::string json;           // the deciphered text when it was deciphered
    bool usedLegacyKey = false; // only the legacy key deciphered it

    // As the user-file reader's flag: false only when there is no entry.
    bool found() const { return status != UserFileStatus::Missing; }
};

// Reads and writes user files in the default storage: record → JSON → UTF-8 → DES-CBC (user-file key as key and IV)
// → Base64. Reports by status; logs nothing.
class HalvoUserIOHelper {
public:
    // Where an unreadable stored text is kept before anything replaces it.
    static std::string CorruptCopyName(std::string_view fileName) { return std::string(fileName) + ".corrupt"; }

    template <Runtime::IsRecord T>
    static Status Save(std::string_view fileName, const T& file) {
        return WriteJson(fileName, Runtime::ToJson(file));
    }

    // Overwrites the fields of `file` named in the stored file; on any failure `file` is left exactly as it was.
    template <Runtime::IsRecord T>
    static UserFileLoad Load(std::string_view fileName, T& file) {
        UserFileLoad load = ReadJson(fileName);
        if (load.status != UserFileStatus::Loaded || load.json.empty()) return load;
        if (Runtime::JsonReadResult read = Runtime::FromJsonOverwrite(load.json, file); !read.Ok()) {
            load.status = UserFileStatus::BadJson;
            load.error = "the stored text is not JSON for the record: " + read.message;
        }
        return load;
    }

    // A new record equal to `file`, made through its JSON. A record whose JSON doesn't read back is a programming
    // error (std::logic_error).
    template <Runtime::IsRecord T>
    static T Clone(const T& file) {
        T copy{};
        if (Runtime::JsonReadResult read = Runtime::FromJsonOverwrite(Runtime::ToJson(file), copy); !read.Ok()) {
            throw std::logic_error("HalvoUserIOHelper::Clone: the record's JSON does not read back (" + read.message +
                                   "); fix its fields");
        }
        return copy;
    }

    static Status WriteJson(std::string_view fileName, std::string_view json);
    // The stored text deciphered with the key fallback; status Loaded with empty json for an empty stored text.
    static UserFileLoad ReadJson(std::string_view fileName);

    // The stored text; the empty text when there is no entry.
    static Result<std::string> LoadEncryptedText(std::string_view fileName);
    // The stored text deciphered, or the empty text when there is no entry; failures are logged and give the empty text.
    static std::string LoadDecryptedText(std::string_view fileName);
    // Stores the text under CorruptCopyName(fileName).
    static Status KeepCorruptCopy(std::string_view fileName, std::string_view storedText);

    // Each deletes the entry from the default storage.
    static Status ClearFile(std::string_view fileName);
    static Status Reset(std::string_view fileName);
    static Status Remove(std::string_view fileName);
};

} // namespace Halvo::Users
