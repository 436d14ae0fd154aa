/*
 * A dialog whose single button completes the promise that ShowDialog gave.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::Dialogs {

// A message with one close button, which answers 0.
class MessageWindow : public BaseDialog<int> {
public:
    void SetCloseButton(Engine::UI::Button* closeButton) { _closeButton = closeButton; }

    HALVO_FIELDS(MessageWindow, HALVO_FIELD(_closeButton, "_closeButton"))

protected:
    // Zero is also the value a pending show gets when it is replaced or destroyed, so a caller
    // can't tell that from a press.
    void Awake() override { Bind(_closeButton, 0); }

private:
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
};

} // namespace UI::Dialogs
