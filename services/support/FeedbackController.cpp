/*
 * Opens the support form from a button and keeps the pop-up bus informed while it is open. A press
 * starts ShowFeedback without waiting for it; that coroutine takes a notice from the bus, awaits
 * the form's ShowDialog and gives the notice up when the wait ends.
 */
#include "services/support/FeedbackController.h"

#include "platform/runtime/Log.h"

#include <utility>

namespace Halvo::Support {

namespace {

// Disposes the notification when the form's wait ends, however it ends.
class PopUpNotice {
public:
    explicit PopUpNotice(std::unique_ptr<Core::IDisposable> notice)
        : _notice(std::move(notice)) {}
    ~PopUpNotice() {
        // Empty when there was no bus to notify.
        if (_notice)
            _notice->Dispose();
    }
    PopUpNotice(const PopUpNotice&) = delete;
    PopUpNotice& operator=(const PopUpNotice&) = delete;

private:
    std::unique_ptr<Core::IDisposable> _notice;
};

} // namespace

void FeedbackController::Configure(Engine::UI::Button* feedBackButton, FeedBackWindow* feedBackWindow,
                                   IChildPopUpBus* childPopUpBus) {
    // Done while the old button is still known; its listener couldn't be removed after the
    // assignment.
    Unwire();
    _feedBackButton = feedBackButton;
    _feedBackWindow = feedBackWindow;
    SetChildPopUpBus(childPopUpBus);
    Wire();
}

void FeedbackController::Wire() {
    // Keeps a single listener when Awake follows Configure.
    Unwire();
    if (_feedBackButton)
        _feedBackButton->onClick().AddListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &FeedbackController::FeedbackButtonOnClick));
}

void FeedbackController::Unwire() {
    if (_feedBackButton)
        _feedBackButton->onClick().RemoveListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &FeedbackController::FeedbackButtonOnClick));
}

void FeedbackController::FeedbackButtonOnClick() {
    Engine::Forget(ShowFeedback());
}

std::unique_ptr<Core::IDisposable> FeedbackController::NotifyChildPopUp() {
    IChildPopUpBus* bus = _childPopUpBus.Get();
    return bus ? bus->NotifyChildPopUp() : nullptr;
}

Engine::Task<> FeedbackController::ShowFeedback() {
    const Engine::ObjectRef<FeedBackWindow> window = _feedBackWindow;
    if (!window) {
        Runtime::Log::Error("FeedbackController: no support form to open");
        co_return;
    }
    // Comes after the check for the form, so a missing form raises no notice. It lives in the
    // coroutine's frame, which also disposes it when ShowDialog throws.
    const PopUpNotice notice(NotifyChildPopUp());
    co_await window->ShowDialog();
}

} // namespace Halvo::Support
