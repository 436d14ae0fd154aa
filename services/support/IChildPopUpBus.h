#pragma once

#include "core/utils/IDisposable.h"

#include <memory>

namespace Halvo::Support {

// The settings window's signal of open child pop-ups: one counts as open until the result is disposed. Implemented
// by the settings window's ChildPopUpBus component (ui/windows).
class IChildPopUpBus {
public:
    virtual ~IChildPopUpBus() = default;
    virtual std::unique_ptr<Core::IDisposable> NotifyChildPopUp() = 0;
};

} // namespace Halvo::Support
