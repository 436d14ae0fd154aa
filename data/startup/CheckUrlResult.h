#pragma once

#include <string>

namespace Data {

// What one address check found; every text is empty when it has nothing to say.
struct CheckUrlResult {
    std::string headers;
    std::string error;
    std::string responseCode;
    std::string exceptionMessage;
};

} // namespace Data
