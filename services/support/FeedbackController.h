#pragma once

#include "services/support/FeedBackWindow.h"
#include "services/support/IChildPopUpBus.h"

#include "core/utils/IDisposable.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <memory>

namespace Halvo::Support {

// The settings window's support entry: its button opens the support form as a child pop-up. A file names the
// button, the form and the settings window's pop-up bus; it subscribes the button when it wakes.
class FeedbackController : public Engine::Component {
public:
    HALVO_FIELDS(FeedbackController, HALVO_FIELD(_feedBackButton, "_feedBackButton"),
                 HALVO_FIELD(_feedBackWindow, "_feedBackWindow"), HALVO_FIELD(_childPopUpBus, "_childPopUpBus"))

    // Once, when the settings window is built: subscribes the button.
    void Configure(Engine::UI::Button* feedBackButton, FeedBackWindow* feedBackWindow, IChildPopUpBus* childPopUpBus);
    // The file's button and form with the settings window's pop-up bus.
    void SetChildPopUpBus(IChildPopUpBus* childPopUpBus) { _childPopUpBus = childPopUpBus; }

    // Opens the form without waiting; the pop-up counts as open until the form ends, also with an error.
    void FeedbackButtonOnClick();
    // Null when there is no bus.
    std::unique_ptr<Core::IDisposable> NotifyChildPopUp();

protected:
    void Awake() override { Wire(); }
    void OnDestroy() override { Unwire(); }

private:
    // Idempotent: the button is never subscribed twice.
    void Wire();
    void Unwire();
    Engine::Task<> ShowFeedback();

    Engine::ObjectRef<Engine::UI::Button> _feedBackButton;
    Engine::ObjectRef<FeedBackWindow> _feedBackWindow;
    Engine::ObjectRef<IChildPopUpBus> _childPopUpBus;
};

} // namespace Halvo::Support
