#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

#include <functional>

namespace UI::Utils {

// Event-trigger entries added from code.
class EventButtonUtils {
public:
    // Appends an entry of `type` that runs `action` with the pointer's data to the button's event trigger, adding
    // the trigger when the button has none; earlier entries stay.
    static void InitEventButton(Engine::UI::Button& button, Engine::UI::EventTriggerType type,
                                std::function<void(Engine::UI::PointerEventData&)> action);
};

} // namespace UI::Utils
