/*
 * Signs identity texts with a secret kept in one file and checks such signatures later. Issue
 * creates the secret when there is none, while Verify only reads it. Both read the file on each
 * call, so a replaced secret takes effect at once and voids the tokens issued before.
 */
#include "services/auth/IdentityToken.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/HmacSha256.h"
#include "platform/runtime/Log.h"

#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <optional>
#include <random>

namespace Halvo::Auth {

namespace {

constexpr std::size_t SecretSize = 32;

std::optional<std::string> ReadSecret() {
    auto secret = Runtime::AtomicFile::ReadAll(IdentityToken::secretPath());
    // An empty file counts as no secret, so nothing is signed with an empty key.
    if (!secret || secret->empty())
        return std::nullopt;
    return secret;
}

std::optional<std::string> ReadOrMakeSecret() {
    if (auto secret = ReadSecret())
        return secret;
    std::random_device random;
    std::string secret(SecretSize, '\0');
    for (char& byte : secret)
        byte = static_cast<char>(random() & 0xFF);
    // A secret that can't be stored is dropped: Verify reads the file and could not match a token
    // made with it.
    if (const auto written = Runtime::AtomicFile::WriteAll(IdentityToken::secretPath(), secret); !written.Ok()) {
        Runtime::Log::Error("IdentityToken: cannot keep the secret: " + written.message());
        return std::nullopt;
    }
    return secret;
}

std::string Mac(const std::string& secret, std::string_view identity) {
    const Runtime::Bytes digest = Runtime::HmacSha256(secret, identity);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // Each byte gives two digits, high half first: 0xAF becomes "af", and the 32 bytes become 64
    // characters.
    for (const std::uint8_t byte : digest) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

} // namespace

std::filesystem::path IdentityToken::secretPath() {
    return Engine::Application::persistentDataPath() / SecretFileName;
}

std::string IdentityToken::Issue(std::string_view identity) {
    const auto secret = ReadOrMakeSecret();
    return secret ? Mac(*secret, identity) : std::string();
}

bool IdentityToken::Verify(std::string_view identity, std::string_view token) {
    const auto secret = ReadSecret();
    // The length check must come first, since memeql_sec reads 64 bytes from both texts; its
    // running time doesn't depend on where they differ.
    if (!secret || token.size() != SHA256_DIGEST_SIZE * 2)
        return false;
    const std::string expected = Mac(*secret, identity);
    return memeql_sec(expected.data(), token.data(), expected.size()) != 0;
}

} // namespace Halvo::Auth
