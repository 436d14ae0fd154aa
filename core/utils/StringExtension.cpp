/*
 * Cuts text to a number of code points, leaving the counting to the UTF-8 runtime.
 */
#include "core/utils/StringExtension.h"

#include "platform/runtime/Encoding.h"

#include <stdexcept>

namespace Halvo::Core::StringExtension {

std::string Truncate(std::string_view str, int maxLength) {
    // Must come before the cast: -1 as a size_t would be a huge limit.
    if (maxLength < 0)
        throw std::out_of_range("StringExtension::Truncate: maxLength is " + std::to_string(maxLength) +
                                "; pass zero or more");
    return Runtime::Utf8::TruncateCodePoints(str, static_cast<std::size_t>(maxLength));
}

} // namespace Halvo::Core::StringExtension
