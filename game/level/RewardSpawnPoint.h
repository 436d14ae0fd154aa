#pragma once

#include "game/level/Reward.h"
#include "game/shared/IFrustumCullSpawner.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Player {
class IGUIController;
}

namespace Game::Level {

// Where a mode places a reward of the level: it creates the chest or the gold template (each with a Reward, usually
// a capture sphere) at its own place, under its own parent, and announces the sphere to the HUD, the minimap and
// the culling system.
class RewardSpawnPoint : public Engine::Component, public GameCamera::FrustumGlue::IFrustumCullSpawner {
public:
    using SpawnAction = Runtime::Delegate<void(Reward*)>;

    std::int32_t BaseOrder = 0;
    // Raised with the object of each capture sphere created.
    Runtime::Event<Engine::SceneObject&> onSpawn;

    // Creates the template of the reward type (the chest one for chests) and gives its Reward the type, the amount
    // and the take action. A capture sphere among them also gets the HUD's alert calls, its renderers' sorting
    // orders raised by BaseOrder, `spawnAction` with its reward (if given) and the spawn event. A template that is
    // missing or has no Reward is logged and places nothing.
    void Spawn(RewardType rewardType, std::int32_t amount, Player::IGUIController* guiController,
               Reward::TakeRewardAction takeReward, const SpawnAction& spawnAction);

    void AddOnSpawn(const GameCamera::FrustumGlue::IFrustumCullSpawner::SpawnAction& action) override {
        onSpawn.Subscribe(action);
    }
    void RemoveOnSpawn(const GameCamera::FrustumGlue::IFrustumCullSpawner::SpawnAction& action) override {
        onSpawn.Unsubscribe(action);
    }

    HALVO_FIELDS(RewardSpawnPoint, HALVO_FIELD(BaseOrder, "BaseOrder"), HALVO_FIELD(_chestIcon, "_chestIcon"),
                 HALVO_FIELD(_goldIcon, "_goldIcon"))

private:
    Engine::ObjectRef<Engine::Template> _chestIcon;
    Engine::ObjectRef<Engine::Template> _goldIcon;
};

} // namespace Game::Level
