/*
 * Encrypts and decrypts bytes with DES in CBC mode through nettle, adding and removing the
 * padding. Both directions get their key schedule from MakeContext, which throws when the key or
 * IV has the wrong size. Damaged cipher text is reported by DecryptCbc through its Result status
 * instead.
 */
#include "platform/runtime/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Runtime::Des {

namespace {

void CheckSize(const Bytes& value, const char* name) {
    // Serves the IV as well, since a DES key and a DES block are both 8 bytes.
    if (value.size() != DES_KEY_SIZE) {
        throw std::invalid_argument(std::string("DES ") + name + " must be 8 bytes, got " +
                                    std::to_string(value.size()) + "; pass exactly 8 bytes");
    }
}

des_ctx MakeContext(const Bytes& key, const Bytes& iv) {
    // The nettle calls take bare pointers without lengths for key and IV, so both sizes must be
    // settled first.
    CheckSize(key, "key");
    CheckSize(iv, "IV");
    des_ctx context{};
    // Returns 0 for a weak key, but the schedule is set up all the same: such keys are deliberately accepted.
    static_cast<void>(des_set_key(&context, key.data()));
    return context;
}

// Exact nettle_cipher_func signatures, so no call goes through a cast function pointer.
void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

} // namespace

Bytes EncryptCbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    const des_ctx context = MakeContext(key, iv);
    // Ranges from 1 to 8 and is never 0: 5 bytes gain three bytes of value 3, and 8 bytes gain a
    // whole block of 8s.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes buffer = plain;
    buffer.insert(buffer.end(), padding, static_cast<std::uint8_t>(padding));
    Bytes chain = iv; // cbc_encrypt advances the IV in place
    Bytes out(buffer.size());
    cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, chain.data(), buffer.size(), out.data(), buffer.data());
    return out;
}

Runtime::Result<Bytes, Status> DecryptCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    const des_ctx context = MakeContext(key, iv);
    // Leaves early because out.back() below needs at least one byte.
    if (cipher.empty()) {
        return {};
    }
    if (cipher.size() % DES_BLOCK_SIZE != 0) {
        return {Status::BadLength, "cipher text is not a whole number of 8-byte blocks"};
    }
    Bytes chain = iv;
    Bytes out(cipher.size());
    cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, chain.data(), cipher.size(), out.data(), cipher.data());
    const std::size_t padding = out.back();
    // Must come before the subtraction below, which a larger count could take below zero.
    if (padding == 0 || padding > DES_BLOCK_SIZE) {
        return {Status::BadPadding, "invalid padding after deciphering (wrong key or damaged text)"};
    }
    for (std::size_t i = out.size() - padding; i < out.size(); ++i) {
        if (out[i] != padding) {
            return {Status::BadPadding, "invalid padding after deciphering (wrong key or damaged text)"};
        }
    }
    out.resize(out.size() - padding);
    return out;
}

} // namespace Runtime::Des
