#pragma once

#include <optional>
#include <string>

namespace Halvo::WebUI::OAth {

// What the provider's redirect carried; each value absent when the redirect lacks it.
struct OAthToken {
    std::optional<std::string> accessToken;
    std::optional<std::string> expiresIn;
    std::optional<std::string> userId;
    std::optional<std::string> email;
};

} // namespace Halvo::WebUI::OAth
