#pragma once

#include "game/level/traps/BaseTrap.h"
#include "game/shared/IMinimapObject.h"

#include <memory>
#include <string_view>

namespace Engine::Skeleton {
class SkeletonAnimation;
} // namespace Engine::Skeleton

namespace Game::Traps {

// What the damaging traps have in common besides their row: the minimap shows each at its own place with the trap
// marker (the contact trap only when asked), each carries the culling marker, and each animates its skeleton on
// track 1.
class LevelTrap : public BaseTrap, public UI::Elements::IMinimapObject {
public:
    Engine::Transform* GetTransform() override { return &transform(); }
    UI::Elements::OnMapObjectViewType ShowTypeObject() override { return UI::Elements::OnMapObjectViewType::Trap; }
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

protected:
    // Each trap calls it when created: the culling configuration names this marker for every trap.
    void AddCullingMarker();
    // Nothing without the skeleton or its animation state.
    static void PlayOnTrack(Engine::Skeleton::SkeletonAnimation* skeleton, std::string_view animation, bool loop);
};

} // namespace Game::Traps
