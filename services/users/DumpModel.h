#pragma once

#include "services/users/CryptHelper.h"
#include "services/users/UserFileStatus.h"

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/JsonForms.h"
#include "platform/runtime/Result.h"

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
    // value gives the fresh record. A value that doesn't decipher is Undecipherable (logged once); JSON that isn't
    // the record's is BadJson. A failure keeps the fresh record.
    template <Runtime::IsRecord T> Runtime::Result<T, UserFileStatus> Decode(std::string_view decryptKey) const {
        if (value.empty())
            return T{};
        Runtime::Result<std::string, CryptStatus> plain = CryptHelper::DecryptUnsafe(
            value, Runtime::Ascii::GetBytes(decryptKey), Runtime::Ascii::GetBytes(decryptKey));
        if (!plain.Ok()) {
            Runtime::Status<UserFileStatus> failed(
                UserFileStatus::Undecipherable,
                "dump entry " + key + ": cannot decipher: " + std::string(CryptHelper::Describe(plain.code())));
            LogDecodeFailure(failed);
            return Runtime::Result<T, UserFileStatus>::FailureOf(failed);
        }
        T record{};
        if (Runtime::Status<Runtime::JsonStatus> read = Runtime::FromJsonOverwrite(plain.value(), record); !read.Ok())
            return {UserFileStatus::BadJson, "dump entry " + key + ": not JSON for the record: " + read.message()};
        return record;
    }

    static void LogDecodeFailure(const Runtime::Status<UserFileStatus>& failure);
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
    // that doesn't decipher (Undecipherable), or deciphers to something that isn't a dump (BadJson), is a failure
    // keeping the empty dump, logged once.
    static Runtime::Result<DumpModel, UserFileStatus> FromEncryptedString(std::string_view encryptedJson);

    // The first entry of that name (exact, case-sensitive), or null.
    const DumpFile* operator[](std::string_view fileKey) const;
};

// A dump as an attachment: its file name and the UTF-8 bytes of the enciphered dump text.
struct DumpFileAttachment {
    std::string dumpName;
    Runtime::Bytes dumpFile;
};

} // namespace Halvo::Users

// Compiled once, in DumpModel.cpp.
HALVO_JSON_EXTERN(Halvo::Users::DumpFile)
HALVO_JSON_EXTERN(Halvo::Users::DumpModel)
