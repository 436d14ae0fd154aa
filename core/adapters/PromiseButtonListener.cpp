/*
 * Links a button's click to a completion source and undoes both subscriptions on disposal, whether
 * that comes from the owner, the destructor or termination of the promise.
 */
#include "core/adapters/PromiseButtonListener.h"

#include <utility>

namespace Halvo::Core::Asyncs::UI {

PromiseButtonListener::PromiseButtonListener(::Engine::UI::Button& button,
                                             PromiseCompletionSource<::Engine::UI::Button*> completionSource)
    : _button(&button)
    , _completionSource(std::move(completionSource))
    , _onTerminate(Runtime::Delegate<void()>::Bind(this, &PromiseButtonListener::Dispose)) {
    button.onClick().AddListener(ClickHandler());
    _completionSource.terminate().Subscribe(_onTerminate);
}

void PromiseButtonListener::Dispose() {
    // Emptying the member first makes a second or nested call return at the check below.
    auto source = std::exchange(_completionSource, nullptr);
    if (!source)
        return;
    source.terminate().Unsubscribe(_onTerminate);
    // The handler is bound afresh here, so removal relies on delegates of the same object and
    // method comparing equal.
    if (auto* button = _button.Get())
        button->onClick().RemoveListener(ClickHandler());
}

void PromiseButtonListener::OnClick() {
    // The waiting code resumes inside SetResult and may dispose and destroy this listener.
    auto source = _completionSource;
    auto* button = _button.Get();
    if (source)
        source.SetResult(button);
}

} // namespace Halvo::Core::Asyncs::UI
