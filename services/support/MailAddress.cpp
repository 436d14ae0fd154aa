#include "services/support/MailAddress.h"

#include <algorithm>

namespace Halvo::Support::MailAddress {

namespace {

bool IsForbidden(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F)
        return true;
    constexpr std::string_view specials = "()<>[]:;,\"\\";
    return specials.find(c) != std::string_view::npos;
}

} // namespace

bool IsValid(std::string_view address) {
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size())
        return false;
    if (address.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view domain = address.substr(at + 1);
    if (domain.front() == '.' || domain.back() == '.')
        return false;
    return std::none_of(address.begin(), address.end(), IsForbidden);
}

} // namespace Halvo::Support::MailAddress
