#pragma once

#include "platform/runtime/Bytes.h"

#include <string>
#include <string_view>

namespace Halvo::Users {

// Text to and from UTF-8 bytes, without a byte-order mark.
class HalvoEncoding {
public:
    static Runtime::Bytes StringToBytes(std::string_view str);
    static std::string BytesToString(const Runtime::Bytes& bytes);
};

} // namespace Halvo::Users
