/*
 * Holds one reward's type and amount, hands them to a callback when taken, and picks the minimap
 * marker. Init must come first, since it sets the callback and works out the marker.
 */
#include "game/level/Reward.h"

#include "game/level/LevelUtils.h"
#include "platform/engine/Transform.h"

#include <utility>

namespace Game::Level {

using UI::Elements::OnMapObjectViewType;

void Reward::Init(RewardType type, std::int32_t amount, TakeRewardAction takeReward) {
    _rewardType = type;
    _amount = amount;
    _takeReward = std::move(takeReward);
    _onMapObjectViewType = GetOnMapObjectViewType(type);
}

void Reward::TakeReward() {
    // Set before the callback, so a map query made from inside it already gets Hide.
    _taked = true;
    if (_takeReward)
        _takeReward(_rewardType, _amount, transform().position());
}

OnMapObjectViewType Reward::ShowTypeObject() {
    return _taked ? OnMapObjectViewType::Hide : _onMapObjectViewType;
}

OnMapObjectViewType Reward::GetOnMapObjectViewType(RewardType type) {
    switch (type) {
    case RewardType::Enemy:
        return OnMapObjectViewType::RewardEnemy;
    case RewardType::Destructible:
        return OnMapObjectViewType::RewardDestructible;
    case RewardType::Gold:
        return OnMapObjectViewType::RewardGold;
    // Needs its own case: IsChest also accepts this type, so the default branch would show it as
    // RewardChest.
    case RewardType::TournamentModeFoundChest:
        return OnMapObjectViewType::Unknown;
    default:
        return LevelUtils::IsChest(type) ? OnMapObjectViewType::RewardChest : OnMapObjectViewType::Hide;
    }
}

} // namespace Game::Level
