#pragma once

#include "platform/engine/Task.h"

namespace Halvo::Download {

// The connectivity probe run before every content update: true when the internet is reachable. Never fails.
class IInternetCheck {
public:
    virtual ~IInternetCheck() = default;
    virtual Engine::Task<bool> CheckInternet() = 0;
};

} // namespace Halvo::Download
