/*
 * Splits a combined user text at its first colon: "G:12:3" gives provider "G" and id "12:3", while
 * "abc" gives only an id.
 */
#include "services/auth/HalvoUser.h"

namespace Halvo::Auth {

HalvoUser HalvoUser::Parse(std::string_view userIdWithProvider) {
    const auto colon = userIdWithProvider.find(':');
    if (colon == std::string_view::npos)
        return HalvoUser(std::string(userIdWithProvider));
    return HalvoUser(std::string(userIdWithProvider.substr(0, colon)),
                     std::string(userIdWithProvider.substr(colon + 1)));
}

} // namespace Halvo::Auth
