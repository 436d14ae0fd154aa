/*
 * Computes MD5 digests with nettle, either in pieces through Update and Final or in one call
 * through the static functions, which run a fresh hasher over their input. HashFileBase64 feeds a
 * file to the same hasher chunk by chunk, so its memory use does not grow with the file.
 */
#include "platform/runtime/Md5.h"

#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace Runtime {

namespace {

constexpr std::size_t FileChunkSize = 64 * 1024;

} // namespace

Md5::Md5() {
    md5_init(&_context);
}

void Md5::Update(std::span<const std::uint8_t> data) {
    md5_update(&_context, data.size(), data.data());
}

void Md5::Update(std::string_view data) {
    md5_update(&_context, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
}

Bytes Md5::Final() {
    Bytes digest(DigestSize);
    md5_digest(&_context, digest.size(), digest.data()); // also resets the context
    return digest;
}

Bytes Md5::Hash(const Bytes& data) {
    Md5 hasher;
    hasher.Update(data);
    return hasher.Final();
}

Bytes Md5::Hash(std::string_view data) {
    Md5 hasher;
    hasher.Update(data);
    return hasher.Final();
}

std::string Md5::HashBase64(const Bytes& data) {
    return Base64::Encode(Hash(data));
}

std::string Md5::HashBase64(std::string_view data) {
    return Base64::Encode(Hash(data));
}

std::optional<std::string> Md5::HashFileBase64(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("MD5: cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    Md5 hasher;
    std::vector<char> chunk(FileChunkSize);
    // A short last read fails the stream, yet gcount still holds bytes to hash: 100 KiB arrive as
    // 65536 and then 36864 bytes. An empty file skips the loop and gives the digest of no input.
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        hasher.Update(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount())));
    }
    // End of file and a read error both end the loop; bad() tells them apart, and the partial
    // digest is dropped.
    if (file.bad()) {
        Log::Warning("MD5: cannot read " + path.string());
        return std::nullopt;
    }
    return Base64::Encode(hasher.Final());
}

} // namespace Runtime
