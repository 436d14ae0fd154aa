/*
 * Passes both conversions straight to the runtime's UTF-8 functions, so their handling of
 * malformed input applies here unchanged.
 */
#include "services/users/HalvoEncoding.h"

#include "platform/runtime/Encoding.h"

namespace Halvo::Users {

Runtime::Bytes HalvoEncoding::StringToBytes(std::string_view str) {
    return Runtime::Utf8::GetBytes(str);
}

std::string HalvoEncoding::BytesToString(const Runtime::Bytes& bytes) {
    return Runtime::Utf8::GetString(bytes);
}

} // namespace Halvo::Users
