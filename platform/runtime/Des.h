#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Result.h"

namespace Runtime::Des {

// DES in CBC mode with PKCS#7 padding. Key and IV are 8 bytes each; anything else throws std::invalid_argument.
// The key's parity bits are ignored. Weak and semi-weak keys are accepted and used as they are (the managed runtime
// refuses them); keys made of ASCII letters and digits are never weak.

enum class Status { Ok, BadLength, BadPadding };

// Always pads with 1 to 8 bytes, so the result is 8 to 15 bytes longer than nothing: empty plain text gives one block.
Bytes EncryptCbc(const Bytes& plain, const Bytes& key, const Bytes& iv);

// BadLength when the cipher text is not a whole number of blocks, BadPadding when the last block does not end in
// valid PKCS#7 padding (the usual outcome of a wrong key). Empty cipher text deciphers to empty plain text, as the
// managed runtime's stream reader does. A failure keeps no bytes.
Runtime::Result<Bytes, Status> DecryptCbc(const Bytes& cipher, const Bytes& key, const Bytes& iv);

} // namespace Runtime::Des
