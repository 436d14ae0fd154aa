#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace UI::Utils {

// Waits for one button's next click.
class ButtonClickAwaiter {
public:
    explicit ButtonClickAwaiter(Engine::UI::Button& button);

    // Completes on the next click; a click after it and before the waiting code resumed is ignored. Throws when
    // the button was destroyed meanwhile.
    Halvo::Core::Asyncs::Promise<> WaitClickAsync();

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
};

} // namespace UI::Utils
