#pragma once

namespace Engine {
class SceneObject;
}

namespace Game::Buffs {

// A buff put on a unit from outside.
class IBuff {
public:
    virtual ~IBuff() = default;
    virtual void ApplyTarget(Engine::SceneObject& target) = 0;
};

} // namespace Game::Buffs
