#pragma once

#include "game/units/ChangeHPInfo.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>

namespace Game::Player {

enum class HitType : std::int32_t { Attack = 0, SuperAttack = 1, RollAttack = 2 };
HALVO_ENUM(HitType, Attack, SuperAttack, RollAttack)

// One of the hero's hits as the hero settings author it. The record is the settings' own: weapons given it
// write the amount of each use into it.
class HitInfo {
public:
    Game::Player::HitType HitType() const { return _hitType; }
    const std::shared_ptr<Units::ChangeHPInfo>& DamageInfo() const { return _damageInfo; }

    HALVO_FIELDS(HitInfo, HALVO_FIELD(_hitType, "_hitType"), HALVO_FIELD(_damageInfo, "_damageInfo"))

private:
    Game::Player::HitType _hitType = Game::Player::HitType::Attack;
    std::shared_ptr<Units::ChangeHPInfo> _damageInfo = std::make_shared<Units::ChangeHPInfo>();
};

} // namespace Game::Player
