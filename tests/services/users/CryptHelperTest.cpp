/*
 * Pins down the text encryption used for user files and dumps, so that files already stored stay
 * readable. A cipher text made with openssl fixes the exact format, and further tests cover the
 * error codes, the legacy key and the key configuration. Encrypt and Decrypt return plain strings
 * and log failures, DecryptUnsafe returns a status, and TryDecrypt also falls back to the legacy
 * key. The keys are process-wide state, changed through Configure.
 */
#include "services/users/CryptHelper.h"

#include "UsersTestSupport.h"

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Halvo::Users {
namespace {

using Testing::UsersTest;

// `printf '<json>' | openssl enc -des-cbc -K 6b3376396d327161 -iv 6b3376396d327161 -base64 -A` (key "k3v9m2qa").
constexpr std::string_view kPlainJson = R"({"name":"Alesha","level":3,"scores":[1,2]})";
// The 42 plain bytes are padded to 48, six DES blocks, which Base64 writes as 64 characters.
constexpr std::string_view kOpensslCipher = "YDwWEU1nRwSdXxtKgU+4CpUxs1i1S+pCiKKPuDKaKi3UZmbuCyZafviglT+8G8rC";

class CryptHelperTest : public UsersTest {};

TEST_F(CryptHelperTest, UserFileCipherMatchesAnIndependentDesImplementation) {
    EXPECT_EQ(CryptHelper::Encrypt(kPlainJson), kOpensslCipher);
    EXPECT_EQ(CryptHelper::Decrypt(kOpensslCipher), kPlainJson);
    EXPECT_EQ(CryptHelper::stdRuntimeBytesKey(), Runtime::Ascii::GetBytes("k3v9m2qa"));
}

TEST_F(CryptHelperTest, EmptyTextStaysEmptyBothWaysWithoutLogging) {
    Runtime::LogCapture log;
    EXPECT_EQ(CryptHelper::Encrypt(""), "");
    EXPECT_EQ(CryptHelper::Decrypt(""), "");
    EXPECT_EQ(CryptHelper::Decrypt("", CryptHelper::dumpBytesKey()), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CryptHelperTest, FailuresAreNamedAndLoggedOnceWithoutTheKey) {
    // The first text holds characters outside the Base64 alphabet. AAAA is valid but decodes to
    // three bytes, not a whole number of eight-byte blocks. The last is well formed and fails only
    // because the key is wrong.
    struct Case {
        std::string_view text;
        CryptStatus status;
    } cases[] = {
        {"not base64!", CryptStatus::NotBase64},
        {"AAAA", CryptStatus::BadLength},
        {kOpensslCipher, CryptStatus::BadPadding}, // under the dump key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CryptHelper::DecryptUnsafe(c.text, CryptHelper::dumpBytesKey(), CryptHelper::dumpBytesKey()).code(),
                  c.status);
        // Opened after the DecryptUnsafe call, so the count below covers Decrypt alone, which
        // turns the failure into an empty string and one log entry.
        Runtime::LogCapture log;
        EXPECT_EQ(CryptHelper::Decrypt(c.text, CryptHelper::dumpBytesKey()), "");
        EXPECT_EQ(log.Count(Runtime::LogLevel::Exception), 1u);
        EXPECT_FALSE(log.Contains("d7x4p1zt"));
    }
    EXPECT_EQ(CryptHelper::DecryptUnsafe(kOpensslCipher, Runtime::Bytes{1, 2}, Runtime::Bytes{1, 2}).code(),
              CryptStatus::BadKey);
}

TEST_F(CryptHelperTest, LegacyKeyIsPrefixAndFourDeviceCharactersPaddedWithFiller) {
    // Short ids are filled up on the right, so ab gives ab00 and an empty id gives 0000. The
    // two-byte UTF-8 letter counts as one character and yields a single question mark, leaving
    // room for xyz.
    struct Case {
        std::optional<std::string> deviceId;
        std::string_view part;
    } cases[] = {
        {"ab12cd34", "ab12"},
        {"ab", "ab00"},
        {"", "0000"},
        {"\xd0\x9f" "xyz", "?xyz"}, // non-ASCII reads as '?'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Engine::SystemInfo::Overrides overrides;
        overrides.deviceUniqueIdentifier = c.deviceId;
        auto previous = Engine::SystemInfo::SetOverrides(overrides);
        // Configured after the override is in place, so the legacy key matches this round's device
        // id.
        ASSERT_TRUE(CryptHelper::Configure(CryptKeysConfig{}));
        EXPECT_EQ(CryptHelper::GetUniqueDeviceID(), c.part);
        EXPECT_EQ(CryptHelper::legacyKey(), "lg5r" + std::string(c.part));
        // Four characters of prefix and four of device id make the eight bytes a DES key needs.
        EXPECT_EQ(CryptHelper::legacyBytesKey().size(), 8u);
        Engine::SystemInfo::SetOverrides(previous);
    }
}

TEST_F(CryptHelperTest, FallbackReadsLegacyTextAndSaysSo) {
    const std::string legacy = CryptHelper::Encrypt(kPlainJson, CryptHelper::legacyBytesKey());
    Runtime::Result<PlainText, CryptStatus> result = CryptHelper::TryDecrypt(legacy);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.value().text, kPlainJson);
    EXPECT_TRUE(result.value().usedLegacyKey);
    // The flag must stay false for text under the current key, or callers could not tell which
    // files are still in the old form.
    EXPECT_FALSE(CryptHelper::TryDecrypt(kOpensslCipher).value().usedLegacyKey);
}

TEST_F(CryptHelperTest, KeysComeFromTheConfigurationAndBadOnesAreRefusedUnlogged) {
    CryptKeysConfig config;
    config.userFileKey = "zz99yy88";
    ASSERT_TRUE(CryptHelper::Configure(config));
    EXPECT_EQ(CryptHelper::key(), "zz99yy88");
    EXPECT_NE(CryptHelper::Encrypt(kPlainJson), kOpensslCipher);

    // Each entry breaks one length and leaves the other fields at their defaults: five and nine
    // characters for a key, three for the prefix, two for the filler.
    CryptKeysConfig bad[4];
    bad[0].userFileKey = "short";
    bad[1].dumpKey = "ninechars";
    bad[2].legacyPrefix = "lg5";
    bad[3].legacyFiller = "00";
    for (const CryptKeysConfig& refused : bad) {
        Runtime::LogCapture log;
        EXPECT_FALSE(CryptHelper::Configure(refused));
        // A refused configuration changes nothing: the key accepted earlier in the test stays in
        // force.
        EXPECT_EQ(CryptHelper::key(), "zz99yy88");
        for (const std::string& message : log.Messages()) {
            EXPECT_EQ(message.find(refused.userFileKey), std::string::npos);
            EXPECT_EQ(message.find(refused.dumpKey), std::string::npos);
        }
    }
}

} // namespace
} // namespace Halvo::Users
