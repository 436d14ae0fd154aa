#include "ui/utils/ButtonsClickAwaiter.h"

#include "core/adapters/UIPromise.h"

#include <utility>

namespace UI::Utils {

ButtonsClickAwaiter::ButtonsClickAwaiter(std::vector<Engine::UI::Button*> buttons)
    : _buttons(std::move(buttons)) {}

Halvo::Core::Asyncs::Promise<Engine::UI::Button*> ButtonsClickAwaiter::WaitClickAsync() {
    // Core's wait makes one listener per button around one shared completion.
    return Halvo::Core::Asyncs::UI::UIPromise::WaitClickAsync(_buttons);
}

} // namespace UI::Utils
