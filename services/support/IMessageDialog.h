#pragma once

#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Support {

// A localised title term and text term of a message dialog.
struct DialogMessage {
    std::string title;
    std::string text;

    HALVO_FIELDS(DialogMessage, HALVO_FIELD(title, "title"), HALVO_FIELD(text, "text"))
};

// A message dialog: completes when the player closes it. The dialogs' MessageTextWindow implements it.
class IMessageDialog {
public:
    virtual ~IMessageDialog() = default;
    virtual Engine::Task<> ShowDialog(const DialogMessage& message) = 0;
};

} // namespace Halvo::Support
