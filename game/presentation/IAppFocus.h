#pragma once

#include "platform/runtime/Delegate.h"

namespace UI::GameElements {

// Where a move button hears that the application gained or lost focus.
class IAppFocus {
public:
    using FocusHandler = Runtime::Delegate<void(bool)>;

    virtual ~IAppFocus() = default;
    virtual void AddFocusChanged(const FocusHandler& handler) = 0;
    virtual void RemoveFocusChanged(const FocusHandler& handler) = 0;
};

} // namespace UI::GameElements
