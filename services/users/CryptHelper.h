#pragma once

#include "services/users/CryptKeysConfig.h"

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Result.h"

#include <string>
#include <string_view>

namespace Halvo::Users {

// A failure's message is "CryptHelper: cannot decipher: " and Describe(code), never the text or the key.
enum class CryptStatus { Ok, NotBase64, BadLength, BadPadding, BadKey };

// What TryDecrypt deciphered.
struct PlainText {
    std::string text;
    bool usedLegacyKey = false; // only the legacy key deciphered it
};

// The user-file cipher: UTF-8 text, DES-CBC with PKCS#7 padding, Base64 (standard alphabet, '=' padding, no line
// breaks). Keys and IVs are 8 bytes; another length is a programming error (std::invalid_argument). The empty text
// enciphers to the empty text and deciphers to it. Keys come from CryptKeysConfig; no key ever reaches the log.
// Main thread only.
class CryptHelper {
public:
    // Takes the cipher settings (the shipped values are used until then) and computes the keys; the legacy key
    // reads the device identifier now. Invalid settings keep the previous keys and give BadKey, logged once
    // without the values.
    static Runtime::Status<CryptStatus> Configure(const CryptKeysConfig& config);

    static const Runtime::Bytes& stdRuntimeBytesKey(); // ASCII bytes of the user-file key
    static const Runtime::Bytes& legacyBytesKey();     // ASCII bytes of the legacy key
    static const Runtime::Bytes& dumpBytesKey();       // ASCII bytes of the dump key
    static std::string key();                          // the user-file key as text
    static std::string stdKey();                       // the dump key as text
    static std::string legacyKey();
    // The four characters of the device identifier in the legacy key, padded with the filler.
    static std::string GetUniqueDeviceID();

    static std::string Encrypt(std::string_view originalString, const Runtime::Bytes& rgbKey,
                               const Runtime::Bytes& rgbIV);
    static std::string Encrypt(std::string_view originalString, const Runtime::Bytes& rgbKey);
    static std::string Encrypt(std::string_view originalString);

    // The reverse of Encrypt; says why it failed instead of logging. A key or IV that isn't 8 bytes (a damaged
    // dump names its own key) is BadKey rather than an error.
    static Runtime::Result<std::string, CryptStatus>
    DecryptUnsafe(std::string_view cryptedString, const Runtime::Bytes& rgbKey, const Runtime::Bytes& rgbIV);
    // Key as IV; a failure is logged once and gives the empty text.
    static std::string Decrypt(std::string_view cryptedString, const Runtime::Bytes& rgbKey);
    // The user-file key, then the legacy key; a failure of both is logged once and gives the empty text.
    static std::string Decrypt(std::string_view cryptedString);
    // The same fallback without logging, for callers that report the failure themselves.
    static Runtime::Result<PlainText, CryptStatus> TryDecrypt(std::string_view cryptedString);

    // A short reason for a failed status ("not Base64 text"), without the text or the key.
    static std::string_view Describe(CryptStatus status);
};

} // namespace Halvo::Users
