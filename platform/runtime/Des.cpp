#include "platform/runtime/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Runtime::Des {

namespace {

void CheckSize(const Bytes& value, const char* name) {
    if (value.size() != DES_KEY_SIZE) {
        throw std::invalid_argument(std::string("DES ") + name + " must be 8 bytes, got " +
                                    std::to_string(value.size()) + "; pass exactly 8 bytes");
    }
}

des_ctx MakeContext(const Bytes& key, const Bytes& iv) {
    CheckSize(key, "key");
    CheckSize(iv, "IV");
    des_ctx context{};
    // Returns 0 for a weak key, but the schedule is set up all the same: such keys are deliberately accepted.
    static_cast<void>(des_set_key(&context, key.data()));
    return context;
}

// Exact nettle_cipher_func signature, so no call goes through a cast function pointer.
void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

// Enciphering. CBC makes it serial, each block waiting for the one before, and nettle pays the initial and final
// permutations and a call on that path for every block; a save enciphers its whole file. The initial permutation is
// linear and undoes the final one, so the chain is kept as the state a block's rounds ended in: the next block's
// rounds start from IP(plain) ^ that state, and both permutations stay off the path. The rounds run over tables of
// each S-box followed by P, with both halves kept rotated right by one bit, so that the expansion is two rotations
// and the round keys line up with bytes. Deciphering, whose blocks don't wait for each other, stays with nettle.

// The standard's tables, bit 1 being the most significant.
constexpr std::uint8_t RoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                               2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr std::uint8_t KeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                         35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                         46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr std::uint8_t KeyChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                         26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                         51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::uint8_t KeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t SBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2, 8, 4, 6,  15, 11, 1, 10, 9,  3,  14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7,  4,  12, 5, 6, 11, 0, 14, 9, 2, 7,
     11, 4, 1, 9, 12, 14, 2,  0, 6,  10, 13, 15, 3, 5, 8,  2, 1, 14, 7,  4, 10, 8, 13, 15, 12, 9, 0, 3,  5, 6,  11}};

// Bit `position` (1 = most significant) of a `width`-bit value, moved to where `table` sends it.
std::uint64_t Permute(std::uint64_t value, const std::uint8_t* table, int outWidth, int inWidth) {
    std::uint64_t out = 0;
    for (int bit = 0; bit < outWidth; ++bit)
        out = (out << 1) | ((value >> (inWidth - table[bit])) & 1);
    return out;
}

struct Tables {
    // S-box i, then P, rotated right by one; indexed by a whole byte whose top two bits don't count, which saves
    // masking them off on the rounds' path.
    std::uint32_t rounds[8][256];

    Tables() {
        for (int box = 0; box < 8; ++box) {
            for (std::uint32_t index = 0; index < 256; ++index) {
                const std::uint32_t input = index & 0x3F;
                const std::uint32_t row = ((input >> 4) & 2) | (input & 1);
                const std::uint32_t column = (input >> 1) & 0xF;
                const std::uint64_t output = std::uint64_t{SBoxes[box][row * 16 + column]} << (28 - 4 * box);
                rounds[box][index] =
                    std::rotr(static_cast<std::uint32_t>(Permute(output, RoundPermutation, 32, 32)), 1);
            }
        }
    }
};

const Tables& RoundTables() {
    static const Tables tables;
    return tables;
}

// The round keys, each as the bytes of its six-bit groups for the even and the odd S-boxes.
struct Schedule {
    std::uint32_t even[16];
    std::uint32_t odd[16];
};

Schedule MakeSchedule(const Bytes& key) {
    std::uint64_t whole = 0;
    for (const std::uint8_t byte : key)
        whole = whole << 8 | byte;
    const std::uint64_t chosen = Permute(whole, KeyChoice1, 56, 64);
    std::uint32_t c = static_cast<std::uint32_t>(chosen >> 28);
    std::uint32_t d = static_cast<std::uint32_t>(chosen & 0xFFFFFFF);
    Schedule schedule{};
    for (int round = 0; round < 16; ++round) {
        for (int shift = 0; shift < KeyShifts[round]; ++shift) {
            c = ((c << 1) | (c >> 27)) & 0xFFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0xFFFFFFF;
        }
        const std::uint64_t roundKey = Permute(std::uint64_t{c} << 28 | d, KeyChoice2, 48, 56);
        for (int group = 0; group < 8; ++group) {
            const auto bits = static_cast<std::uint32_t>((roundKey >> (42 - 6 * group)) & 0x3F);
            (group % 2 == 0 ? schedule.even : schedule.odd)[round] |= bits << (24 - 8 * (group / 2));
        }
    }
    return schedule;
}

std::uint64_t Load(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | bytes[i];
    return value;
}

void Store(std::uint64_t value, std::uint8_t* bytes) {
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
}

// The initial permutation as a network of bit-group swaps, which needs no tables beside the rounds'; the result's
// halves are rotated right by one bit.
std::uint64_t Initial(std::uint64_t block) {
    auto left = static_cast<std::uint32_t>(block >> 32);
    auto right = static_cast<std::uint32_t>(block);
    std::uint32_t swap = ((left >> 4) ^ right) & 0x0F0F0F0F;
    right ^= swap;
    left ^= swap << 4;
    swap = ((left >> 16) ^ right) & 0x0000FFFF;
    right ^= swap;
    left ^= swap << 16;
    swap = ((right >> 2) ^ left) & 0x33333333;
    left ^= swap;
    right ^= swap << 2;
    swap = ((right >> 8) ^ left) & 0x00FF00FF;
    left ^= swap;
    right ^= swap << 8;
    right = std::rotl(right, 1);
    swap = (left ^ right) & 0xAAAAAAAA;
    left ^= swap;
    right ^= swap;
    left = std::rotl(left, 1);
    return std::uint64_t{std::rotr(left, 2)} << 32 | std::rotr(right, 2);
}

// The final permutation of a state whose halves are rotated right by one bit: Initial's steps undone.
std::uint64_t Final(std::uint64_t state) {
    auto left = std::rotl(static_cast<std::uint32_t>(state >> 32), 1);
    auto right = std::rotl(static_cast<std::uint32_t>(state), 2);
    std::uint32_t swap = (left ^ right) & 0xAAAAAAAA;
    left ^= swap;
    right ^= swap;
    right = std::rotr(right, 1);
    swap = ((right >> 8) ^ left) & 0x00FF00FF;
    left ^= swap;
    right ^= swap << 8;
    swap = ((right >> 2) ^ left) & 0x33333333;
    left ^= swap;
    right ^= swap << 2;
    swap = ((left >> 16) ^ right) & 0x0000FFFF;
    right ^= swap;
    left ^= swap << 16;
    swap = ((left >> 4) ^ right) & 0x0F0F0F0F;
    right ^= swap;
    left ^= swap << 4;
    return std::uint64_t{left} << 32 | right;
}

// The sixteen rounds over a rotated state; returns the rotated state the final permutation takes (halves swapped).
std::uint64_t Rounds(const Tables& tables, const Schedule& schedule, std::uint64_t state) {
    std::uint32_t left = static_cast<std::uint32_t>(state >> 32);
    std::uint32_t right = static_cast<std::uint32_t>(state);
    const auto& sp = tables.rounds;
    for (int round = 0; round < 16; ++round) {
        const std::uint32_t a = std::rotr(right, 2) ^ schedule.even[round];
        const std::uint32_t b = std::rotl(right, 2) ^ schedule.odd[round];
        left ^= sp[0][a >> 24] ^ sp[2][(a >> 16) & 0xFF] ^ sp[4][(a >> 8) & 0xFF] ^ sp[6][a & 0xFF] ^ sp[1][b >> 24] ^
                sp[3][(b >> 16) & 0xFF] ^ sp[5][(b >> 8) & 0xFF] ^ sp[7][b & 0xFF];
        std::swap(left, right);
    }
    return std::uint64_t{right} << 32 | left;
}

} // namespace

Bytes EncryptCbc(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    CheckSize(key, "key");
    CheckSize(iv, "IV");
    const Tables& tables = RoundTables();
    const Schedule schedule = MakeSchedule(key);
    const std::size_t whole = plain.size() / DES_BLOCK_SIZE * DES_BLOCK_SIZE;
    const std::size_t padding = DES_BLOCK_SIZE - (plain.size() - whole);
    Bytes out(whole + DES_BLOCK_SIZE);
    std::uint64_t chain = Initial(Load(iv.data()));
    const auto encipher = [&](const std::uint8_t* block, std::uint8_t* cipher) {
        chain = Rounds(tables, schedule, Initial(Load(block)) ^ chain);
        Store(Final(chain), cipher);
    };
    for (std::size_t at = 0; at < whole; at += DES_BLOCK_SIZE)
        encipher(plain.data() + at, out.data() + at);
    std::uint8_t last[DES_BLOCK_SIZE];
    for (std::size_t i = 0; i < DES_BLOCK_SIZE; ++i)
        last[i] = whole + i < plain.size() ? plain[whole + i] : static_cast<std::uint8_t>(padding);
    encipher(last, out.data() + whole);
    return out;
}

Runtime::Result<Bytes, Status> DecryptCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    const des_ctx context = MakeContext(key, iv);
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
