#pragma once

#include "game/GameRewardEffect.h"
#include "game/shared/RewardType.h"
#include "game/utilites/ItemPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Component;
}

namespace Game {
class MissionProgressModel;
class RefreshEvent;
} // namespace Game

namespace Game::Player {
class IGUIController;
class PlayerSettingsModel;
} // namespace Game::Player

namespace Game {

// Picked-up rewards: each is counted into the hand-over record at once and shown by a pooled effect at the pick-up
// place, whose icon then flies to the HUD; the counter event is raised when it lands.
class MissionRewardFlights {
public:
    // What one pick-up needs of the mission; any part may be none.
    struct Context {
        // Runs the flights; their waits end with it.
        Engine::Component* owner = nullptr;
        Player::IGUIController* gui = nullptr;
        MissionProgressModel* mission = nullptr;
        RefreshEvent* refreshRewardEvent = nullptr;
        // Pick-up phrases play through the hero's settings at the hero.
        Player::PlayerSettingsModel* heroSettings = nullptr;
        Engine::Vector3 phrasePosition;
    };

    // One pool for each template that is set.
    void CreatePools(Effects::GameRewardEffect* reward, Effects::GameRewardEffect* chestReward,
                     Effects::GameRewardEffect* tournamentToken);

    // Gold of an enemy, a destructible, a bag or a helper-charge enemy; any other type changes nothing.
    void TakeReward(const Context& context, Level::RewardType type, std::int32_t amount, Engine::Vector3 position);
    // A tournament goal token (the chest template for a found chest); `action` runs when it lands.
    void InitTournamentToken(const Context& context, Level::RewardType type, Engine::Vector3 position,
                             Runtime::Delegate<void()> action);

    // Raise the counter event with the running total.
    static void AddGold(const Context& context, Level::RewardType type, std::int32_t amount);
    static void AddChest(const Context& context, Level::RewardType type, std::int32_t amount);

private:
    struct Pool {
        Engine::ObjectRef<Effects::GameRewardEffect> prototype;
        std::unique_ptr<Utilites::ItemPool<Effects::GameRewardEffect>> items;
    };

    static void MakePool(Pool& pool, Effects::GameRewardEffect* prototype);
    // Nothing without the template: the landing never runs.
    void InitReward(const Context& context, Level::RewardType type, Pool& pool, Runtime::Delegate<void()> landAction,
                    Engine::Vector3 position, Effects::GameRewardEffectType look);
    static Engine::Routine Fly(Player::IGUIController* gui, Level::RewardType type, Pool* pool,
                               Engine::ObjectRef<Effects::GameRewardEffect> effect,
                               Runtime::Delegate<void()> landAction);

    Pool _reward;
    Pool _chestReward;
    Pool _tournamentToken;
};

} // namespace Game
