#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace UI::Elements {

// One row of the win window's raid rewards: an icon and an amount.
class RewardRaidMissionSlot : public Engine::Component {
public:
    void Refresh(Engine::UI::SpriteRef entitySprite, std::int32_t amount);

    HALVO_FIELDS(RewardRaidMissionSlot, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_amount, "_amount"))

private:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::Text> _amount;
};

} // namespace UI::Elements
