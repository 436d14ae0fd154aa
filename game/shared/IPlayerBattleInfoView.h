#pragma once

namespace Game::Player {

// The hero's bars on the battle HUD. Implemented by the HUD's PlayerBattleInfoView (battle presentation).
class IPlayerBattleInfoView {
public:
    virtual ~IPlayerBattleInfoView() = default;
    // The stamina bar; with notEnough the HUD also shows its no-energy warning.
    virtual void UpdateRollBar(float fraction, bool notEnough) = 0;
    virtual void UpdateHealthBar(float fraction) = 0;
};

} // namespace Game::Player
