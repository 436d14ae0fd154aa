/*
 * Wraps each wait in a temporary awaiter that is gone once the call returns, so the promise handed
 * back outlives the object that made it.
 */
#include "ui/utils/ButtonAsyncExtension.h"

#include "ui/utils/ButtonClickAwaiter.h"
#include "ui/utils/ButtonsClickAwaiter.h"

#include <utility>

namespace UI::Utils::ButtonAsyncExtension {

Halvo::Core::Asyncs::Promise<> WaitClickAsync(Engine::UI::Button& button) {
    return ButtonClickAwaiter(button).WaitClickAsync();
}

Halvo::Core::Asyncs::Promise<Engine::UI::Button*> WaitClickAsync(std::vector<Engine::UI::Button*> buttons) {
    return ButtonsClickAwaiter(std::move(buttons)).WaitClickAsync();
}

} // namespace UI::Utils::ButtonAsyncExtension
