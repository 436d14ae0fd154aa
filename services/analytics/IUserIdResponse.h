#pragma once

#include <string>
#include <string_view>

namespace Halvo::Analytics {

// The user ids of the analytics services, by adapter name.
class IUserIdResponse {
public:
    virtual ~IUserIdResponse() = default;
    // The adapter's id; for an adapter without one logs an error and returns "".
    virtual std::string GetUserIdByAdapter(std::string_view adapterName) const = 0;
};

} // namespace Halvo::Analytics
