#pragma once

#include "platform/render/Sprite.h"

#include <cstdint>
#include <memory>

namespace Game::Player {

// The hero's panel on the battle HUD. Implemented by the HUD's PlayerBattleInfoView (battle presentation).
class IPlayerBattleInfoView {
public:
    virtual ~IPlayerBattleInfoView() = default;
    // The stamina bar; with notEnough the HUD also shows its no-energy warning.
    virtual void UpdateRollBar(float fraction, bool notEnough) = 0;
    virtual void UpdateHealthBar(float fraction) = 0;
    // The chest counter: hidden below a count of 1, else shown with the icon.
    virtual void SetChest(std::shared_ptr<const Engine::Render::Sprite> icon, std::int32_t count) = 0;
};

} // namespace Game::Player
