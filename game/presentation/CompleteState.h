#pragma once

#include "game/shared/CompleteDirectionType.h"

#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace UI::Elements {

// The look of the win window's main exit button for one direction.
struct CompleteState {
    Game::CompleteDirectionType CompleteDirectionType = Game::CompleteDirectionType::ToMap;
    Engine::UI::SpriteRef ButtonSprite;
    Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 Offset{0.0f, 0.0f, 0.0f};
    // A localisation term.
    std::string DirectioText;

    HALVO_FIELDS(CompleteState, HALVO_FIELD(CompleteDirectionType, "CompleteDirectionType"),
                 HALVO_FIELD(ButtonSprite, "ButtonSprite"), HALVO_FIELD(Scale, "Scale"), HALVO_FIELD(Offset, "Offset"),
                 HALVO_FIELD(DirectioText, "DirectioText"))
};

} // namespace UI::Elements
