#pragma once

#include "services/support/FeedBackWindow.h"
#include "services/support/IChildPopUpBus.h"

#include "core/utils/IDisposable.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

#include <memory>

namespace Halvo::Support {

// The settings window's support entry: its button opens the support form as a child pop-up.
class FeedbackController : public Engine::Component {
public:
    // Once, when the settings window is built: subscribes the button.
    void Configure(Engine::UI::Button* feedBackButton, FeedBackWindow* feedBackWindow,
                   std::weak_ptr<IChildPopUpBus> childPopUpBus);

    // Opens the form without waiting; the pop-up counts as open until the form ends, also with an error.
    void FeedbackButtonOnClick();
    // Null when there is no bus.
    std::unique_ptr<Core::IDisposable> NotifyChildPopUp();

protected:
    void OnDestroy() override;

private:
    Engine::Task<> ShowFeedback();

    Engine::ObjectRef<Engine::UI::Button> _feedBackButton;
    Engine::ObjectRef<FeedBackWindow> _feedBackWindow;
    std::weak_ptr<IChildPopUpBus> _childPopUpBus;
};

} // namespace Halvo::Support
