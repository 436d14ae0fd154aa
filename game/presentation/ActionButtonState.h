#pragma once

#include "game/shared/TypeUpButton.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace Engine::UI {
class Image;
}

namespace UI {

// The action button's face for one TypeUpButton: the variants list one per value, in the enumeration's order.
struct ActionButtonState {
    Engine::UI::SpriteRef Sprite;
    Engine::Color BackgroundColor = Engine::Color::white();
    // Degrees of the action image about the view axis.
    float Rotate = 0.0f;

    HALVO_FIELDS(ActionButtonState, HALVO_FIELD(Sprite, "Sprite"), HALVO_FIELD(BackgroundColor, "BackgroundColor"),
                 HALVO_FIELD(Rotate, "Rotate"))
};

// Puts the face of `type` on the image and its background; a type without a listed face changes nothing.
void ApplyActionButtonState(const std::vector<ActionButtonState>& states, TypeUpButton type, Engine::UI::Image* image,
                            Engine::UI::Image* background);

} // namespace UI
