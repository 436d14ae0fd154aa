#pragma once

#include "services/users/CryptHelper.h"
#include "services/users/Status.h"

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Users {

// One user file in a dump: its name and its stored text (Base64 user file; empty when the file didn't exist).
struct DumpFile {
    std::string key;
    std::string value;

    HALVO_FIELDS(DumpFile, HALVO_FIELD(key, "key"), HALVO_FIELD(value, "value"))

    // A fresh record overwritten from `value` deciphered under the ASCII bytes of `decryptKey` (key as IV). An empty
    // value gives the fresh record. A value that doesn't decipher gives the fresh record and a failed status (logged
    // once); JSON that isn't the record's gives the fresh record and a failed status.
    template <Runtime::IsRecord T>
    Result<T> Decode(std::string_view decryptKey) const {
        Result<T> result;
        if (value.empty()) return result;
        DecryptResult plain = CryptHelper::DecryptUnsafe(value, Runtime::Ascii::GetBytes(decryptKey),
                                                         Runtime::Ascii::GetBytes(decryptKey));
        if (!plain.Ok()) {
            result.status = Status::Failure("dump entry " + key + ": cannot decipher: " +
                                            std::string(CryptHelper::Describe(plain.status)));
            LogDecodeFailure(result.status);
            return result;
        }
        if (Runtime::JsonReadResult read = Runtime::FromJsonOverwrite(plain.text, result.value); !read.Ok()) {
            result.status = Status::Failure("dump entry " + key + ": not JSON for the record: " + read.message);
        }
        return result;
    }

    static void LogDecodeFailure(const Status& status);
};

// Obsolete; always empty.
struct BinaryDumpFile {
    std::string key;
    std::string value;

    HALVO_FIELDS(BinaryDumpFile, HALVO_FIELD(key, "key"), HALVO_FIELD(value, "value"))
};

// All user files of the player in one record: each value enciphered under `key` (the user-file key when the dump
// was made), the whole dump enciphered under the dump key.
struct DumpModel {
    std::string key;
    std::vector<DumpFile> files;
    std::vector<DumpFile> prefs;             // obsolete: written empty, never read
    std::vector<BinaryDumpFile> binaryFiles; // obsolete: written empty, never read

    HALVO_FIELDS(DumpModel,
                 HALVO_FIELD(key, "key"),
                 HALVO_FIELD(files, "files"),
                 HALVO_FIELD(prefs, "prefs"),
                 HALVO_FIELD(binaryFiles, "binaryFiles"))

    // The JSON text (obsolete arrays empty) enciphered under the dump key, key and IV alike, as Base64.
    std::string ToEncryptedString() const;

    // A dump read from an enciphered dump text over a fresh dump. The empty text gives the empty dump. A text
    // that doesn't decipher, or deciphers to something that isn't a dump, gives the empty dump and a failed status,
    // logged once.
    static Result<DumpModel> FromEncryptedString(std::string_view encryptedJson);

    // The first entry of that name (exact, case-sensitive), or null.
    const DumpFile* operator[](std::string_view fileKey) const;
};

// A dump as an attachment: its file name and the UTF-8 bytes of the enciphered dump text.
struct DumpFileAttachment {
    std::string dumpName;
    Runtime::Bytes dumpFile;
};

} // namespace Halvo::Users
