/*
 * Issues identity tokens and checks that they verify for one identity and one install only. Tokens
 * depend on a secret file under the persistent data path, which the first Issue creates, and each
 * TestDataRoot stands for a separate install.
 */
#include "services/auth/IdentityToken.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Halvo::Auth::IdentityToken;

TEST(IdentityTokenTest, VerifiesOnlyTheIdentityItWasIssuedFor) {
    Engine::TestDataRoot data;
    const std::string token = IdentityToken::Issue("G:1234");
    ASSERT_EQ(token.size(), 64u);
    EXPECT_TRUE(IdentityToken::Verify("G:1234", token));

    // Near misses: one more digit, another provider, a trailing space, no provider and an empty
    // text.
    for (const char* other : {"G:12345", "Fb:1234", "G:1234 ", ":1234", ""})
        EXPECT_FALSE(IdentityToken::Verify(other, token)) << other;
    std::string tampered = token;
    // Picks a digit that is sure to differ from the present one.
    tampered[0] = tampered[0] == '0' ? '1' : '0';
    EXPECT_FALSE(IdentityToken::Verify("G:1234", tampered));
    EXPECT_FALSE(IdentityToken::Verify("G:1234", ""));
    // A correct first half is not enough.
    EXPECT_FALSE(IdentityToken::Verify("G:1234", token.substr(0, 32)));
}

TEST(IdentityTokenTest, SecretIsMadeOnceOutsideTheContentAndIsPerInstall) {
    std::string token;
    {
        Engine::TestDataRoot data;
        // Verifying without a secret fails and must not create one.
        EXPECT_FALSE(IdentityToken::Verify("G:1", "00"));
        EXPECT_FALSE(std::filesystem::exists(IdentityToken::secretPath()));
        token = IdentityToken::Issue("G:1");
        const auto secret = Runtime::AtomicFile::ReadAll(IdentityToken::secretPath());
        ASSERT_TRUE(secret);
        EXPECT_EQ(secret->size(), 32u);
        EXPECT_EQ(IdentityToken::secretPath().parent_path(), Engine::Application::persistentDataPath());
        EXPECT_EQ(IdentityToken::Issue("G:1"), token);
        EXPECT_EQ(Runtime::AtomicFile::ReadAll(IdentityToken::secretPath()), secret);
    }
    // The first root ended with its block, so this one has its own secret.
    Engine::TestDataRoot otherInstall;
    EXPECT_FALSE(IdentityToken::Verify("G:1", token));
    EXPECT_NE(IdentityToken::Issue("G:1"), token);
}

} // namespace
