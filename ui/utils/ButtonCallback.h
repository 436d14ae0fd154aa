#pragma once

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/Button.h"

namespace UI::Utils {

// One button of a first-of-several wait: while subscribed, its click completes the shared completion with the
// button; the first completion decides. Not copyable: the button's event refers to it.
class ButtonCallback {
public:
    ButtonCallback(Engine::UI::Button& button,
                   Halvo::Core::Asyncs::PromiseCompletionSource<Engine::UI::Button*> completion);
    ~ButtonCallback() { UnSubscribe(); }
    ButtonCallback(const ButtonCallback&) = delete;
    ButtonCallback& operator=(const ButtonCallback&) = delete;

    // Listens to the button's clicks; again does nothing.
    void Subscribe();
    // Stops listening; again does nothing.
    void UnSubscribe();
    // Completes the shared completion with this button; nothing once it is completed or terminated.
    void OnClick();

private:
    Runtime::Delegate<void()> ClickHandler() { return Runtime::Delegate<void()>::Bind(this, &ButtonCallback::OnClick); }

    Engine::ObjectRef<Engine::UI::Button> _button;
    Halvo::Core::Asyncs::PromiseCompletionSource<Engine::UI::Button*> _completion;
    bool _subscribed = false;
};

} // namespace UI::Utils
