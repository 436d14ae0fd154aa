#pragma once

#include <string_view>

namespace Halvo::Support::MailAddress {

// A bare address ("user@example.org") safe to put into a mail header: one '@' with text on both sides, no
// whitespace, control characters (CR and LF among them) or characters that would start another address or a
// display name.
bool IsValid(std::string_view address);

} // namespace Halvo::Support::MailAddress
