#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Halvo::Auth {

// Proof that this install signed an identity ("<provider shortcut>:<id>", HalvoUser::FormatWithProvider): the
// lower-case hex of HMAC-SHA256(secret, identity). The secret is this install's: SecretFileName in the engine's
// persistent data folder, made once from 32 random bytes and never part of the content or the saves.
class IdentityToken {
public:
    static constexpr const char* SecretFileName = "HalvoAuthentication.key";

    // The token; empty (with one logged error) when the secret can't be read or made.
    static std::string Issue(std::string_view identity);
    // Whether `token` is the token of exactly this identity. False without a secret or for an empty token.
    static bool Verify(std::string_view identity, std::string_view token);

    static std::filesystem::path secretPath();
};

} // namespace Halvo::Auth
