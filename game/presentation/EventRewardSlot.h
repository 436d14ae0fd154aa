#pragma once

#include "data/models/CurrencyType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

namespace UI::Elements {

// The win window's slot of one event or tournament currency: shown with its count when the win gave it.
struct EventRewardSlot {
    ::Metagame::CurrencyType CurrencyType = ::Metagame::CurrencyType::Gold;
    Engine::ObjectRef<Engine::Transform> EventRewardSlotTransform;
    Engine::ObjectRef<Engine::UI::Text> EventRewardCountText;

    HALVO_FIELDS(EventRewardSlot, HALVO_FIELD(CurrencyType, "CurrencyType"),
                 HALVO_FIELD(EventRewardSlotTransform, "EventRewardSlotTransform"),
                 HALVO_FIELD(EventRewardCountText, "EventRewardCountText"))
};

} // namespace UI::Elements
