#pragma once

#include "game/shared/IMinimapObject.h"
#include "game/shared/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>

namespace Game::Level {

// The reward marker any level thing can carry (an enemy, a crate, a capture sphere): what it gives and how the
// minimap shows it until it is taken.
class Reward : public Engine::Component, public UI::Elements::IMinimapObject {
public:
    using TakeRewardAction = Runtime::Delegate<void(RewardType, std::int32_t, Engine::Vector3)>;

    // Sets what the reward gives and who takes it; the minimap view follows the type.
    void Init(RewardType type, std::int32_t amount, TakeRewardAction takeReward);
    // Marks the reward taken and calls the take action, if any, with the type, the amount and the reward's world
    // position.
    void TakeReward();
    RewardType GetRewardType() const { return _rewardType; }
    std::int32_t amount() const { return _amount; }
    bool taked() const { return _taked; }
    static UI::Elements::OnMapObjectViewType GetOnMapObjectViewType(RewardType type);

    Engine::Transform* GetTransform() override { return &transform(); }
    // Hide once taken.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override;
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

    HALVO_FIELDS(Reward, HALVO_FIELD(_onMapObjectViewType, "_onMapObjectViewType"),
                 HALVO_FIELD(_rewardType, "_rewardType"), HALVO_FIELD(_amount, "_amount"),
                 HALVO_FIELD(_taked, "_taked"))

private:
    UI::Elements::OnMapObjectViewType _onMapObjectViewType = UI::Elements::OnMapObjectViewType::Hide;
    RewardType _rewardType = RewardType::Enemy;
    std::int32_t _amount = 0;
    TakeRewardAction _takeReward;
    bool _taked = false;
};

} // namespace Game::Level
