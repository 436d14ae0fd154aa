#include "platform/runtime/Des.h"

#include "platform/runtime/Base64.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <vector>

using namespace Runtime;

namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Enciphered independently (another DES implementation) with "a1b2c3d4" as key and IV.
const std::string_view SampleJson = "{\"level\":3,\"name\":\"Привет\"}";
const std::string_view SampleCipher = "i3eBJVTqUdmBUGqI35TezUC3LDpsP5pR+BcbhRiFTWt4IT8qC4Cmaw==";

class DesCbc : public testing::Test {
protected:
    const Bytes key = FromText("a1b2c3d4");
    const Bytes cipher = *Base64::Decode(SampleCipher);
};

} // namespace

TEST(Des, FirstBlockWithZeroIvIsTheClassicVector) {
    const Bytes key = FromHex("133457799BBCDFF1");
    const Bytes cipher = Des::EncryptCbc(FromHex("0123456789ABCDEF"), key, Bytes(8, 0));
    ASSERT_EQ(cipher.size(), 16u); // a whole block of padding follows
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 8), FromHex("85E813540F0AB405"));
}

TEST(Des, EncipheringIsUndoneByDecipheringForAnyKeyIvAndText) {
    std::mt19937 random(11);
    std::vector<Bytes> keys = {FromHex("0101010101010101"), FromHex("FEFEFEFEFEFEFEFE"), FromHex("1F1F1F1F0E0E0E0E"),
                               FromHex("01FE01FE01FE01FE")}; // weak and semi-weak keys are used as they are
    for (int i = 0; i < 200; ++i) {
        Bytes key(8);
        for (auto& b : key) {
            b = static_cast<std::uint8_t>(random());
        }
        keys.push_back(key);
    }
    for (const Bytes& key : keys) {
        Bytes iv(8);
        Bytes plain(random() % 100);
        for (Bytes* bytes : {&iv, &plain}) {
            for (auto& b : *bytes) {
                b = static_cast<std::uint8_t>(random());
            }
        }
        const auto back = Des::DecryptCbc(Des::EncryptCbc(plain, key, iv), key, iv);
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back.value(), plain);
    }
}

TEST(Des, ParityBitsOfTheKeyAreIgnored) {
    const Bytes plain = FromHex("0123456789ABCDEF");
    Bytes flipped = FromHex("133457799BBCDFF1");
    const Bytes expected = Des::EncryptCbc(plain, flipped, Bytes(8, 0));
    for (auto& b : flipped) {
        b ^= 0x01;
    }
    EXPECT_EQ(Des::EncryptCbc(plain, flipped, Bytes(8, 0)), expected);
}

TEST_F(DesCbc, MatchesAnIndependentImplementation) {
    EXPECT_EQ(Base64::Encode(Des::EncryptCbc(FromText(SampleJson), key, key)), SampleCipher);
    const auto result = Des::DecryptCbc(cipher, key, key);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.value(), FromText(SampleJson));
}

TEST_F(DesCbc, RoundTripsAnyLengthWithOneToEightBytesOfPadding) {
    for (const std::size_t length : {0u, 1u, 7u, 8u, 9u, 1000u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        const Bytes encrypted = Des::EncryptCbc(plain, key, key);
        EXPECT_EQ(encrypted.size(), (length / 8 + 1) * 8) << length;
        const auto result = Des::DecryptCbc(encrypted, key, key);
        ASSERT_TRUE(result.Ok()) << length;
        EXPECT_EQ(result.value(), plain) << length;
    }
}

TEST_F(DesCbc, ChainsBlocksThroughTheIv) {
    const Bytes plain(16, 'x');
    const Bytes a = Des::EncryptCbc(plain, key, key);
    EXPECT_NE(Bytes(a.begin(), a.begin() + 8), Bytes(a.begin() + 8, a.begin() + 16));
    EXPECT_NE(Des::EncryptCbc(plain, key, Bytes(8, 0)), a);
    // A wrong IV spoils only the first block.
    const auto result = Des::DecryptCbc(a, key, Bytes(8, 0));
    ASSERT_TRUE(result.Ok());
    EXPECT_NE(Bytes(result.value().begin(), result.value().begin() + 8), Bytes(8, 'x'));
    EXPECT_EQ(Bytes(result.value().begin() + 8, result.value().end()), Bytes(8, 'x'));
}

TEST_F(DesCbc, EmptyCipherDecryptsToNothing) {
    const auto result = Des::DecryptCbc({}, key, key);
    EXPECT_EQ(result.code(), Des::Status::Ok);
    EXPECT_TRUE(result.value().empty());
}

TEST_F(DesCbc, RejectsCipherOfPartialBlocks) {
    for (const std::size_t length : {1u, 7u, 39u, 41u}) {
        Bytes truncated = cipher;
        truncated.resize(length);
        const auto result = Des::DecryptCbc(truncated, key, key);
        EXPECT_EQ(result.code(), Des::Status::BadLength) << length;
        EXPECT_TRUE(result.partial().empty());
    }
}

TEST_F(DesCbc, WrongKeyOrDamagedLastBlockGivesBadPadding) {
    const auto wrongKey = Des::DecryptCbc(cipher, FromText("b1b2c3d4"), key);
    EXPECT_EQ(wrongKey.code(), Des::Status::BadPadding);
    EXPECT_TRUE(wrongKey.partial().empty());

    Bytes damaged = cipher;
    damaged[damaged.size() - 9] ^= 0x01; // flips the last padding byte through the chaining
    EXPECT_EQ(Des::DecryptCbc(damaged, key, key).code(), Des::Status::BadPadding);

    // Dropping the last whole block leaves text bytes where the padding should be.
    Bytes shortened(cipher.begin(), cipher.end() - 8);
    EXPECT_EQ(Des::DecryptCbc(shortened, key, key).code(), Des::Status::BadPadding);
}

TEST_F(DesCbc, KeyDifferingOnlyInParityStillDecrypts) {
    const auto result = Des::DecryptCbc(cipher, FromText("a1b2c3d5"), key);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.value(), FromText(SampleJson));
}

TEST(Des, KeyOrIvOfAnotherSizeIsAProgrammingError) {
    const Bytes eight(8, 1);
    EXPECT_THROW(Des::EncryptCbc({}, Bytes(7, 1), eight), std::invalid_argument);
    EXPECT_THROW(Des::EncryptCbc({}, eight, Bytes(16, 1)), std::invalid_argument);
    EXPECT_THROW((void)Des::DecryptCbc({}, Bytes{}, eight), std::invalid_argument);
    EXPECT_THROW((void)Des::DecryptCbc(Bytes(8, 0), eight, Bytes(9, 0)), std::invalid_argument);
}

TEST(Des, WeakKeysAreAcceptedAndAreTheirOwnInverse) {
    const Bytes weak = FromHex("0101010101010101");
    const Bytes plain = FromHex("0123456789ABCDEF");
    const Bytes once = Des::EncryptCbc(plain, weak, Bytes(8, 0));
    const Bytes twice = Des::EncryptCbc(Bytes(once.begin(), once.begin() + 8), weak, Bytes(8, 0));
    EXPECT_EQ(Bytes(twice.begin(), twice.begin() + 8), plain);
}
