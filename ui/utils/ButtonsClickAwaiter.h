#pragma once

#include "core/asyncs/Promise.h"
#include "platform/ui/Button.h"

#include <vector>

namespace UI::Utils {

// Waits for the first of several buttons to be clicked.
class ButtonsClickAwaiter {
public:
    explicit ButtonsClickAwaiter(std::vector<Engine::UI::Button*> buttons);

    // The clicked button; the first click decides, later ones before the waiting code resumed are ignored. Every
    // listener goes when the waiting code resumes or the wait is terminated. A null button fails the wait; no buttons
    // never complete.
    Halvo::Core::Asyncs::Promise<Engine::UI::Button*> WaitClickAsync();

private:
    std::vector<Engine::UI::Button*> _buttons;
};

} // namespace UI::Utils
