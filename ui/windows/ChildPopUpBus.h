#pragma once

#include "ui/windows/ChildPopUpEvent.h"

#include "core/utils/IDisposable.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "services/support/IChildPopUpBus.h"

#include <memory>

namespace UI::Windows {

// The settings window's signal that one of its child pop-ups (sign-in, connection check, the support form) is
// open: the settings window hides itself while one is and shows itself again when it closes.
class ChildPopUpBus : public Engine::Component, public Halvo::Support::IChildPopUpBus {
public:
    // Raises onChildPopup(true) at once; disposing the token (once, however often it is told) raises
    // onChildPopup(false). A token outliving the bus does nothing.
    std::unique_ptr<Halvo::Core::IDisposable> NotifyChildPopUp() override;
    void HideChildPopUp();

    ChildPopUpEvent onChildPopup;

    HALVO_FIELDS(ChildPopUpBus, HALVO_FIELD(onChildPopup, "onChildPopup"))
};

} // namespace UI::Windows
