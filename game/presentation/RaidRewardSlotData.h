#pragma once

#include "data/models/CurrencyType.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

namespace UI::Elements {

// The icon of one currency on the raid reward rows.
struct RaidRewardSlotData {
    ::Metagame::CurrencyType CurrencyType = ::Metagame::CurrencyType::Gold;
    Engine::UI::SpriteRef Sprite;

    HALVO_FIELDS(RaidRewardSlotData, HALVO_FIELD(CurrencyType, "CurrencyType"), HALVO_FIELD(Sprite, "Sprite"))
};

} // namespace UI::Elements
