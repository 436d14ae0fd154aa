#pragma once

#include "services/webui/OAthToken.h"

#include <optional>
#include <string>

namespace Halvo::WebUI::OAth {

// On success `token` is set and `errorMessage` is not; otherwise `errorMessage` says why and there is no token.
struct OAthResponse {
    std::optional<OAthToken> token;
    std::optional<std::string> errorMessage;
};

} // namespace Halvo::WebUI::OAth
