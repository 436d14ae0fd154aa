/*
 * Writes an icon and an amount into their widgets; if one widget is absent, the other is still
 * updated.
 */
#include "game/presentation/RewardRaidMissionSlot.h"

#include <string>
#include <utility>

namespace UI::Elements {

void RewardRaidMissionSlot::Refresh(Engine::UI::SpriteRef entitySprite, std::int32_t amount) {
    if (Engine::UI::Image* image = _image.Get())
        image->SetSprite(std::move(entitySprite));
    if (Engine::UI::Text* text = _amount.Get())
        text->SetText(std::to_string(amount));
}

} // namespace UI::Elements
