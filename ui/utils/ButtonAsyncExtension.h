#pragma once

#include "core/asyncs/Promise.h"
#include "platform/ui/Button.h"

#include <vector>

// Awaitable clicks for dialogs written as asynchronous code; the waits are core's button waits.
namespace UI::Utils::ButtonAsyncExtension {

// The button's next click; the listener goes when the waiting code resumes or the wait is terminated.
Halvo::Core::Asyncs::Promise<> WaitClickAsync(Engine::UI::Button& button);
// The first of the buttons clicked; every listener goes when the waiting code resumes. A null button fails the wait.
Halvo::Core::Asyncs::Promise<Engine::UI::Button*> WaitClickAsync(std::vector<Engine::UI::Button*> buttons);

} // namespace UI::Utils::ButtonAsyncExtension
