#pragma once

#include "game/sources/utilites/GameLayer.h"
#include "platform/engine/Vector.h"

namespace Assets::Sources::Game::Utilites {

class PhysicsUtils {
public:
    // The engine layer named like the member, or -1 when the project defines no such layer (so every comparison
    // with a real layer fails). The table is built on the first call and kept for the run. Count is not a layer
    // and throws.
    static int GetLayer(GameLayer gameLayer);

    static Engine::Vector2 Vec3ToVec2(Engine::Vector3 v) { return {v.x, v.y}; }
    static Engine::Vector3 Vec2ToVec3(Engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
};

} // namespace Assets::Sources::Game::Utilites
