#pragma once

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/ui/Button.h"

namespace Halvo::Core::Asyncs::UI {

// Listens to one button's click for as long as it lives (or until disposed) and completes the source with that
// button. Terminating the source's promise disposes it too: the code waiting behind it never resumes, so nothing
// else would. Not copyable: the button's event refers to it.
class PromiseButtonListener {
public:
    PromiseButtonListener(::Engine::UI::Button& button,
                          PromiseCompletionSource<::Engine::UI::Button*> completionSource);
    ~PromiseButtonListener() { Dispose(); }
    PromiseButtonListener(const PromiseButtonListener&) = delete;
    PromiseButtonListener& operator=(const PromiseButtonListener&) = delete;

    // Removes the click listener; again does nothing.
    void Dispose();

private:
    void OnClick();
    Runtime::Delegate<void()> ClickHandler() {
        return Runtime::Delegate<void()>::Bind(this, &PromiseButtonListener::OnClick);
    }

    Engine::ObjectRef<::Engine::UI::Button> _button;
    PromiseCompletionSource<::Engine::UI::Button*> _completionSource;
    Runtime::Delegate<void()> _onTerminate;
};

} // namespace Halvo::Core::Asyncs::UI
