/*
 * Turns a save dump into enciphered JSON text and back, using the cipher and dump key of
 * CryptHelper. Reading deciphers first and parses second, and each stage has its own failure
 * status, logged here before it is returned.
 */
#include "services/users/DumpModel.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

HALVO_JSON_INSTANTIATE(Halvo::Users::DumpFile)
HALVO_JSON_INSTANTIATE(Halvo::Users::DumpModel)

namespace Halvo::Users {

// Defined here so that the Decode template in the header can log without including the log header.
void DumpFile::LogDecodeFailure(const Runtime::Status<UserFileStatus>& failure) {
    Runtime::Log::Exception(failure);
}

std::string DumpModel::ToEncryptedString() const {
    // Filled by position, so the order must match the member order of DumpModel.
    DumpModel written{key, files, {}, {}};
    return CryptHelper::Encrypt(Runtime::ToJson(written), CryptHelper::dumpBytesKey());
}

Runtime::Result<DumpModel, UserFileStatus> DumpModel::FromEncryptedString(std::string_view encryptedJson) {
    if (encryptedJson.empty())
        return DumpModel{};
    const Runtime::Bytes& dumpKey = CryptHelper::dumpBytesKey();
    Runtime::Result<std::string, CryptStatus> plain = CryptHelper::DecryptUnsafe(encryptedJson, dumpKey, dumpKey);
    if (!plain.Ok()) {
        Runtime::Result<DumpModel, UserFileStatus> failed(UserFileStatus::Undecipherable,
                                                          "save dump: cannot decipher: " +
                                                              std::string(CryptHelper::Describe(plain.code())));
        Runtime::Log::Exception(failed);
        return failed;
    }
    // Empty plain text isn't JSON, so it is answered with a fresh dump before the parser could
    // report BadJson.
    if (plain.value().empty())
        return DumpModel{};
    DumpModel read;
    if (Runtime::Status<Runtime::JsonStatus> parsed = Runtime::FromJsonOverwrite(plain.value(), read); !parsed.Ok()) {
        Runtime::Result<DumpModel, UserFileStatus> failed(UserFileStatus::BadJson,
                                                          "save dump: not a dump: " + parsed.message());
        Runtime::Log::Exception(failed);
        return failed;
    }
    // Parsing may have filled the obsolete arrays from the text; clearing them keeps their
    // contents from reaching callers.
    read.prefs.clear();
    read.binaryFiles.clear();
    return read;
}

// The pointer refers into `files` and is invalid once that vector is changed or destroyed.
const DumpFile* DumpModel::operator[](std::string_view fileKey) const {
    for (const DumpFile& file : files) {
        if (file.key == fileKey) return &file;
    }
    return nullptr;
}

} // namespace Halvo::Users
