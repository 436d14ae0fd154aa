#pragma once

#include "core/asyncs/Promise.h"
#include "platform/ui/Button.h"

#include <vector>

namespace Halvo::Core::Asyncs::UI::UIPromise {

// The first of the buttons to be clicked; every listener goes when the waiting code resumes. No buttons: never
// completes.
Promise<::Engine::UI::Button*> WaitClickAsync(std::vector<::Engine::UI::Button*> buttons);

} // namespace Halvo::Core::Asyncs::UI::UIPromise
