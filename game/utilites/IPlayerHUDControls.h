#pragma once

namespace Game::Utilites {

// The hero's switches of its touch controls and of the battle HUD, found on the hero's object or an ancestor.
// Game::Player::Player implements them, forwarding them to the mission's GUI controller.
class IPlayerHUDControls {
public:
    virtual ~IPlayerHUDControls() = default;
    virtual void EnableControls(bool enable) = 0;
    virtual void EnableVisualHUD(bool enable) = 0;
};

} // namespace Game::Utilites
