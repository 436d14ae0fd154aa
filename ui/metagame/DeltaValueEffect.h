#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

namespace UI::Metagame::View {

// One floating text of a counter's change; free (Empty) when no change is on it.
struct DeltaValueEffect {
    Engine::ObjectRef<Engine::UI::Text> Text;
    Engine::Coroutine Routine;
    bool Empty = true;

    HALVO_FIELDS(DeltaValueEffect, HALVO_FIELD(Text, "Text"))
};

} // namespace UI::Metagame::View
