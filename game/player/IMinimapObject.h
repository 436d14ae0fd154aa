#pragma once

#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <memory>

namespace Game::Player {

// How the minimap shows an object; the hero is Player.
enum class OnMapObjectViewType : std::int32_t { Player = 2 };

// A scene object the minimap shows. The minimap of the battle presentation reads it.
class IMinimapObject {
public:
    virtual ~IMinimapObject() = default;
    virtual Engine::Transform* GetTransform() = 0;
    virtual OnMapObjectViewType ShowTypeObject() = 0;
    virtual float GetScaleX() = 0;
    // None for the default marker.
    virtual std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() = 0;
};

} // namespace Game::Player
