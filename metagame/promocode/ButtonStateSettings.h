#pragma once

#include "metagame/promocode/LibraryPanelState.h"

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

namespace Metagame::PromoCode {

// The tab button's picture in one state of the library's panel.
struct ButtonStateSettings {
    LibraryPanelState State = LibraryPanelState::None;
    Engine::UI::SpriteRef ButtonSprite;

    HALVO_FIELDS(ButtonStateSettings, HALVO_FIELD(State, "State"), HALVO_FIELD(ButtonSprite, "ButtonSprite"))
};

} // namespace Metagame::PromoCode
