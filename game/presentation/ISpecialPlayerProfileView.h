#pragma once

#include "game/shared/ISpecialPlayerProfileInfo.h"

namespace UI::PlayerProfiles {

// The profiles a buff shows over the hero, as the HUD facade hands them on. Implemented by
// SpecialPlayerProfileView (battle info views, issue P3).
class ISpecialPlayerProfileView {
public:
    virtual ~ISpecialPlayerProfileView() = default;
    // The first child profile of the info's type shows it; none of that type, nothing.
    virtual void SetPlayerProfileInfo(Game::Player::ISpecialPlayerProfileInfo* info) = 0;
};

} // namespace UI::PlayerProfiles
