#pragma once

#include "game/shared/ISpecialPlayerProfileInfo.h"

namespace Engine::Render {
class Camera;
}

namespace UI::PlayerProfiles {

// One profile view over the hero, of one profile type; SpecialPlayerProfileView hands it the buffs' infos.
class ISpecialPlayerProfile {
public:
    virtual ~ISpecialPlayerProfile() = default;
    // Binds the view to the info; the camera places it (none: the main camera).
    virtual void Init(Engine::Render::Camera* camera, Game::Player::ISpecialPlayerProfileInfo* playerProfileInfo) = 0;
    virtual Game::Player::PlayerProfileType GetPlayerProfileType() const = 0;
};

} // namespace UI::PlayerProfiles
