#pragma once

#include "platform/engine/Task.h"

namespace Halvo::Support {

// The core library's connectivity check, as the support form uses it.
class IInternetCheck {
public:
    virtual ~IInternetCheck() = default;
    virtual Engine::Task<bool> CheckInternet() = 0;
};

} // namespace Halvo::Support
