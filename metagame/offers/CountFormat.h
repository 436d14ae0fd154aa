#pragma once

#include <string>
#include <string_view>

namespace Metagame::Offers {

// A count in a format from data ("x{0}", "{0:N0}"); a format that does not fit is logged as `source`'s and shown
// as it stands.
std::string FormatCount(std::string_view format, int count, std::string_view source);

} // namespace Metagame::Offers
