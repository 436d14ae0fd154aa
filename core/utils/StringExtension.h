#pragma once

#include <string>
#include <string_view>

namespace Halvo::Core::StringExtension {

// At most the first maxLength characters of the text, counting Unicode code points (not bytes, and not UTF-16
// units: a character outside the basic plane counts once and is never cut in two). Throws std::out_of_range for a
// negative maxLength.
std::string Truncate(std::string_view str, int maxLength);

} // namespace Halvo::Core::StringExtension
