/*
 * Switches the step's button off and starts a detached task that switches it on again after the
 * delay.
 */
#include "game/tutorial/BlockButtonTimer.h"

#include "platform/engine/Task.h"

namespace Game::Tutorial {

namespace {

Engine::Task<> UnblockAfter(Engine::ObjectRef<Engine::UI::Button> button, int seconds) {
    // A `_blockTime` of 2.9 arrives as 2 and waits 2000.
    co_await Engine::Task<>::Delay(seconds * 1000);
    // Resolved only after the wait, as the button may be gone by then.
    if (Engine::UI::Button* live = button.Get())
        live->SetInteractable(true);
}

} // namespace

void BlockButtonTimer::Init() {
    Engine::UI::Button* button = _button.Get();
    if (!button)
        return;
    button->SetInteractable(false);
    // Whole seconds: the fraction is dropped.
    Engine::Forget(UnblockAfter(_button, static_cast<int>(_blockTime)));
}

} // namespace Game::Tutorial
