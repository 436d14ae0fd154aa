#include "services/users/DumpModel.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Users {

void DumpFile::LogDecodeFailure(const Status& status) {
    Runtime::Log::Exception(std::runtime_error(status.error));
}

std::string DumpModel::ToEncryptedString() const {
    DumpModel written{key, files, {}, {}};
    return CryptHelper::Encrypt(Runtime::ToJson(written), CryptHelper::dumpBytesKey());
}

Result<DumpModel> DumpModel::FromEncryptedString(std::string_view encryptedJson) {
    Result<DumpModel> result;
    if (encryptedJson.empty()) return result;
    const Runtime::Bytes& dumpKey = CryptHelper::dumpBytesKey();
    DecryptResult plain = CryptHelper::DecryptUnsafe(encryptedJson, dumpKey, dumpKey);
    if (!plain.Ok()) {
        result.status = Status::Failure("save dump: cannot decipher: " + std::string(CryptHelper::Describe(plain.status)));
        Runtime::Log::Exception(std::runtime_error(result.status.error));
        return result;
    }
    if (plain.text.empty()) return result;
    DumpModel read;
    if (Runtime::JsonReadResult parsed = Runtime::FromJsonOverwrite(plain.text, read); !parsed.Ok()) {
        result.status = Status::Failure("save dump: not a dump: " + parsed.message);
        Runtime::Log::Exception(std::runtime_error(result.status.error));
        return result;
    }
    read.prefs.clear();
    read.binaryFiles.clear();
    result.value = std::move(read);
    return result;
}

const DumpFile* DumpModel::operator[](std::string_view fileKey) const {
    for (const DumpFile& file : files) {
        if (file.key == fileKey) return &file;
    }
    return nullptr;
}

} // namespace Halvo::Users
