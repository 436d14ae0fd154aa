#include "platform/runtime/HmacSha256.h"

#include <nettle/hmac.h>

namespace Runtime {

Bytes HmacSha256(std::string_view key, std::string_view message) {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    hmac_sha256_update(&context, message.size(), reinterpret_cast<const std::uint8_t*>(message.data()));
    Bytes digest(SHA256_DIGEST_SIZE);
    hmac_sha256_digest(&context, SHA256_DIGEST_SIZE, digest.data());
    return digest;
}

} // namespace Runtime
