/*
 * Links a button's click event to a completion shared with other buttons. Subscribing and
 * unsubscribing are guarded by one flag, and a click passes the button on only while the
 * completion is still open.
 */
#include "ui/utils/ButtonCallback.h"

#include <utility>

namespace UI::Utils {

ButtonCallback::ButtonCallback(Engine::UI::Button& button,
                               Halvo::Core::Asyncs::PromiseCompletionSource<Engine::UI::Button*> completion)
    : _button(&button)
    , _completion(std::move(completion)) {}

void ButtonCallback::Subscribe() {
    auto* button = _button.Get();
    if (_subscribed || !button)
        return;
    button->onClick().AddListener(ClickHandler());
    _subscribed = true;
}

void ButtonCallback::UnSubscribe() {
    // The flag is cleared even when the button is already destroyed, as there is then no listener
    // left to remove.
    if (!std::exchange(_subscribed, false))
        return;
    if (auto* button = _button.Get())
        button->onClick().RemoveListener(ClickHandler());
}

void ButtonCallback::OnClick() {
    if (!_completion)
        return;
    // The waiting code resumes inside SetResult and may destroy this callback: the source is held here.
    auto completion = _completion;
    if (completion.promise().GetAwaiter()->IsCompleted())
        return;
    completion.SetResult(_button.Get());
}

} // namespace UI::Utils
