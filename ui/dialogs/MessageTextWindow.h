#pragma once

#include "ui/dialogs/DialogMessage.h"

#include "services/support/IMessageDialog.h"

#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <string>

namespace UI::Dialogs {

// Gives the title and text labels of the MessageWindow on its object a message's terms (the labels translate
// them and follow a change of language), shows the window and completes when it is closed.
class MessageTextWindow : public Engine::Component, public Halvo::Support::IMessageDialog {
public:
    Halvo::Core::Asyncs::Promise<> ShowDialog(const DialogMessage& message);
    Engine::Task<> ShowDialog(const Halvo::Support::DialogMessage& message) override;

    void SetLabels(Engine::UI::LocalizedText* title, Engine::UI::LocalizedText* text);

    HALVO_FIELDS(MessageTextWindow, HALVO_FIELD(_title, "_title"), HALVO_FIELD(_text, "_text"))

private:
    Halvo::Core::Asyncs::Promise<> Show(const std::string& titleTerm, const std::string& textTerm);

    Engine::ObjectRef<Engine::UI::LocalizedText> _title;
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
};

} // namespace UI::Dialogs
