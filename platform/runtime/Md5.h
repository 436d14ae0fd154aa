#pragma once

#include "platform/runtime/Bytes.h"

#include <nettle/md5.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Runtime {

// MD5 (RFC 1321). An instance hashes a message fed in pieces, for example a download as its chunks arrive.
class Md5 {
public:
    static constexpr std::size_t DigestSize = MD5_DIGEST_SIZE;

    Md5();

    void Update(std::span<const std::uint8_t> data);
    void Update(std::string_view data);
    // The 16-byte digest of everything fed since construction or the last Final; the hasher then starts afresh.
    Bytes Final();

    static Bytes Hash(const Bytes& data);
    static Bytes Hash(std::string_view data);
    // Base64 of the digest: 24 characters.
    static std::string HashBase64(const Bytes& data);
    static std::string HashBase64(std::string_view data);
    // Base64 digest of a file's bytes, read in chunks. A file that cannot be opened or read gives nullopt and one
    // warning in the log.
    static std::optional<std::string> HashFileBase64(const std::filesystem::path& path);

private:
    md5_ctx _context;
};

} // namespace Runtime
