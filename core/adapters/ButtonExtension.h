#pragma once

#include "core/asyncs/Promise.h"
#include "platform/ui/Button.h"

namespace Halvo::Core::Asyncs::UI::ButtonExtension {

// The button's next click (one that raises onClick: the event system's gate and the button's own checks
// passed). The listener goes when the waiting code resumes, or when the wait is terminated.
Promise<> WaitClickAsync(::Engine::UI::Button& button);

} // namespace Halvo::Core::Asyncs::UI::ButtonExtension
