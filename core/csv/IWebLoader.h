#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace CSV {

// Fetches a text by address (a sheet's CSV export).
class IWebLoader {
public:
    virtual ~IWebLoader() = default;
    // The response body; a failed request or an unsuccessful status faults the task.
    virtual Engine::Task<std::string> Load(std::string url) = 0;
};

} // namespace CSV
