/*
 * Keeps a reference to the button and hands the wait to core's button extension.
 */
#include "ui/utils/ButtonClickAwaiter.h"

#include "core/adapters/ButtonExtension.h"

#include <stdexcept>

namespace UI::Utils {

ButtonClickAwaiter::ButtonClickAwaiter(Engine::UI::Button& button)
    : _button(&button) {}

Halvo::Core::Asyncs::Promise<> ButtonClickAwaiter::WaitClickAsync() {
    auto* button = _button.Get();
    // This is a plain function and not a coroutine, so the exception leaves the call itself and
    // not the promise.
    if (!button)
        throw std::logic_error("ButtonClickAwaiter::WaitClickAsync: the button was destroyed; wait on a live button");
    return Halvo::Core::Asyncs::UI::ButtonExtension::WaitClickAsync(*button);
}

} // namespace UI::Utils
