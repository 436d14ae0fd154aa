#pragma once

#include "core/utils/IDisposable.h"

#include <memory>

namespace Halvo::Support {

// The settings window's count of open child pop-ups: one counts as open until the result is disposed. The settings
// window's pop-up bus implements it; until that window exists, tests stand in for it.
class IChildPopUpBus {
public:
    virtual ~IChildPopUpBus() = default;
    virtual std::unique_ptr<Core::IDisposable> NotifyChildPopUp() = 0;
};

} // namespace Halvo::Support
