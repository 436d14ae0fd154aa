/*
 * Enciphers and deciphers text for the user files and hands out the keys for it. The settings, the
 * key bytes and the device part live in one static set, which Configure replaces as a whole and
 * the key getters read. Encrypting goes from UTF-8 through DES-CBC to Base64, and DecryptUnsafe
 * walks the same steps backwards, turning each failing step into a status. The Decrypt overloads
 * log such a failure and give empty text, while TryDecrypt hands it to the caller. Call Configure
 * before the first text is enciphered under non-default settings, since until then the defaults
 * apply.
 */
#include "services/users/CryptHelper.h"

#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Des.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"

namespace Halvo::Users {
namespace {

// The settings together with what Compute derives from them, kept side by side so that the text
// getters and the byte getters answer from the same configuration.
struct Keys {
    CryptKeysConfig config;
    Runtime::Bytes userFile;
    Runtime::Bytes dump;
    Runtime::Bytes legacy;
    std::string deviceIdPart;
};

// The cast to unsigned char matters where char is signed: a byte such as 0xE9 would otherwise be
// negative. Space (0x20) and tilde (0x7E) are the accepted ends of the range. Because accepted
// characters take one byte each, the length checked here is also the length of the key in bytes.
bool IsAscii(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    }
    return true;
}

// Gives the first problem found, or empty text when the settings are usable. The lengths make the
// sums work: 8 for a whole DES key, and 4 of prefix plus 4 of device identifier for the legacy
// one.
std::string Validate(const CryptKeysConfig& config) {
    if (!IsAscii(config.userFileKey, 8)) return "userFileKey must be 8 printable ASCII characters";
    if (!IsAscii(config.dumpKey, 8)) return "dumpKey must be 8 printable ASCII characters";
    if (!IsAscii(config.legacyPrefix, 4)) return "legacyPrefix must be 4 printable ASCII characters";
    if (!IsAscii(config.legacyFiller, 1)) return "legacyFiller must be 1 printable ASCII character";
    return {};
}

// The first four characters of the device identifier as ASCII, padded with the filler.
std::string DeviceIdPart(const CryptKeysConfig& config) {
    // Cutting by code points before the ASCII conversion avoids splitting a multi-byte character.
    // The resize then caps the part at 4, so the subtraction in the padding below can't wrap
    // around. With filler "0", an identifier "ab" gives "ab00" and "abcdef" gives "abcd".
    const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    std::string part = Runtime::Ascii::GetString(Runtime::Ascii::GetBytes(Runtime::Utf8::TruncateCodePoints(id, 4)));
    part.resize(std::min<std::size_t>(part.size(), 4));
    // front() needs a non-empty filler, which Validate ensures for settings arriving through
    // Configure.
    part.append(4 - part.size(), config.legacyFiller.front());
    return part;
}

Keys Compute(const CryptKeysConfig& config) {
    Keys keys{config, Runtime::Ascii::GetBytes(config.userFileKey), Runtime::Ascii::GetBytes(config.dumpKey), {}, {}};
    keys.deviceIdPart = DeviceIdPart(config);
    keys.legacy = Runtime::Ascii::GetBytes(config.legacyPrefix + keys.deviceIdPart);
    return keys;
}

// Built on first use from the default settings, which also reads the device identifier at that
// moment.
Keys& Current() {
    static Keys keys = Compute(CryptKeysConfig{});
    return keys;
}

Runtime::Result<std::string, CryptStatus> Undeciphered(CryptStatus status) {
    return {status, "CryptHelper: cannot decipher: " + std::string(CryptHelper::Describe(status))};
}

} // namespace

Runtime::Status<CryptStatus> CryptHelper::Configure(const CryptKeysConfig& config) {
    if (std::string problem = Validate(config); !problem.empty()) {
        Runtime::Log::Error("CryptHelper: cipher settings refused, keeping the previous keys: " + problem);
        return {CryptStatus::BadKey, "CryptKeysConfig: " + problem};
    }
    // Assigns into the same static object, so references handed out earlier by the byte getters
    // stay valid but show the new keys from here on. Copy the bytes if the old key is still needed
    // after a reconfiguration.
    Current() = Compute(config);
    return {};
}

const Runtime::Bytes& CryptHelper::stdRuntimeBytesKey() {
    return Current().userFile;
}

const Runtime::Bytes& CryptHelper::legacyBytesKey() {
    return Current().legacy;
}

const Runtime::Bytes& CryptHelper::dumpBytesKey() {
    return Current().dump;
}

std::string CryptHelper::key() {
    return Current().config.userFileKey;
}

std::string CryptHelper::stdKey() {
    return Current().config.dumpKey;
}

std::string CryptHelper::legacyKey() {
    return Current().config.legacyPrefix + Current().deviceIdPart;
}

std::string CryptHelper::GetUniqueDeviceID() {
    return Current().deviceIdPart;
}

std::string CryptHelper::Encrypt(std::string_view originalString, const Runtime::Bytes& rgbKey,
                                 const Runtime::Bytes& rgbIV) {
    // Without this return, padding would turn the empty text into a full cipher block instead of
    // empty text. Other texts grow to the next multiple of 8 bytes: 5 bytes become 8, or 12 Base64
    // characters, and 8 bytes become 16, or 24 characters.
    if (originalString.empty()) return {};
    return Runtime::Base64::Encode(Runtime::Des::EncryptCbc(Runtime::Utf8::GetBytes(originalString), rgbKey, rgbIV));
}

std::string CryptHelper::Encrypt(std::string_view originalString, const Runtime::Bytes& rgbKey) {
    return Encrypt(originalString, rgbKey, rgbKey);
}

std::string CryptHelper::Encrypt(std::string_view originalString) {
    return Encrypt(originalString, stdRuntimeBytesKey());
}

Runtime::Result<std::string, CryptStatus>
CryptHelper::DecryptUnsafe(std::string_view cryptedString, const Runtime::Bytes& rgbKey, const Runtime::Bytes& rgbIV) {
    // Checked before the cipher is called, because there a wrong length is a programming error
    // that throws, while here the key may come from data.
    if (rgbKey.size() != 8 || rgbIV.size() != 8)
        return Undeciphered(CryptStatus::BadKey);
    std::optional<Runtime::Bytes> cipher = Runtime::Base64::Decode(cryptedString);
    if (!cipher)
        return Undeciphered(CryptStatus::NotBase64);
    Runtime::Result<Runtime::Bytes, Runtime::Des::Status> plain = Runtime::Des::DecryptCbc(*cipher, rgbKey, rgbIV);
    switch (plain.code()) {
    case Runtime::Des::Status::Ok:
        return Runtime::Utf8::GetString(plain.value());
    case Runtime::Des::Status::BadLength:
        return Undeciphered(CryptStatus::BadLength);
    case Runtime::Des::Status::BadPadding:
        return Undeciphered(CryptStatus::BadPadding);
    }
    // Reached only by a status outside the cases above; it is still reported as a failure.
    return Undeciphered(CryptStatus::BadPadding);
}

std::string CryptHelper::Decrypt(std::string_view cryptedString, const Runtime::Bytes& rgbKey) {
    Runtime::Result<std::string, CryptStatus> result = DecryptUnsafe(cryptedString, rgbKey, rgbKey);
    if (!result.Ok()) {
        Runtime::Log::Exception(result);
        return {};
    }
    return std::move(result).value();
}

std::string CryptHelper::Decrypt(std::string_view cryptedString) {
    Runtime::Result<PlainText, CryptStatus> result = TryDecrypt(cryptedString);
    if (!result.Ok()) {
        Runtime::Log::Exception(result);
        return {};
    }
    return std::move(result).value().text;
}

Runtime::Result<PlainText, CryptStatus> CryptHelper::TryDecrypt(std::string_view cryptedString) {
    Runtime::Result<std::string, CryptStatus> current =
        DecryptUnsafe(cryptedString, stdRuntimeBytesKey(), stdRuntimeBytesKey());
    if (current.Ok())
        return PlainText{std::move(current).value(), false};
    // Tried only after the user-file key failed. When both fail, the caller gets the status of
    // this second attempt and the first one is dropped.
    Runtime::Result<std::string, CryptStatus> legacy = DecryptUnsafe(cryptedString, legacyBytesKey(), legacyBytesKey());
    if (!legacy.Ok())
        return Runtime::Result<PlainText, CryptStatus>::FailureOf(legacy);
    return PlainText{std::move(legacy).value(), true};
}

std::string_view CryptHelper::Describe(CryptStatus status) {
    switch (status) {
    case CryptStatus::Ok:
        return "ok";
    case CryptStatus::NotBase64:
        return "not Base64 text";
    case CryptStatus::BadLength:
        return "cipher text is not a whole number of 8-byte blocks";
    case CryptStatus::BadPadding:
        return "invalid padding after deciphering (wrong key or damaged text)";
    case CryptStatus::BadKey:
        return "the key is not 8 bytes";
    }
    return "unknown failure";
}

} // namespace Halvo::Users
