#pragma once

#include "platform/ui/UIEvent.h"

namespace UI::Utils {

// A serialisable event whose argument is another serialisable event.
class EventWithEvent : public Engine::UI::UIEvent<Engine::UI::UIEvent<>&> {};

} // namespace UI::Utils
