/*
 * Picks a template by reward type, creates a copy and sets it up in steps, each of which may end
 * the method early. The Reward comes first; the HUD calls, sorting orders, spawn action and spawn
 * event follow only when the copy also has a RewardObject.
 */
#include "game/level/RewardSpawnPoint.h"

#include "game/level/LevelUtils.h"
#include "game/level/RewardObject.h"
#include "game/shared/IGUIController.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"

#include <string>
#include <utility>

namespace Game::Level {

void RewardSpawnPoint::Spawn(RewardType rewardType, std::int32_t amount, Player::IGUIController* guiController,
                             Reward::TakeRewardAction takeReward, const SpawnAction& spawnAction) {
    const bool chest = LevelUtils::IsChest(rewardType);
    const Engine::Template* proto = chest ? _chestIcon.Get() : _goldIcon.Get();
    if (!proto) {
        Runtime::Log::Error("RewardSpawnPoint " + name() + ": no " + (chest ? "chest" : "gold") +
                            " template to place a reward of type " + std::string(Runtime::EnumName(rewardType)));
        return;
    }
    Engine::SceneObject* spawned =
        Engine::Object::Instantiate(proto, transform().position(), transform().rotation(), transform().parent());
    if (!spawned)
        return;
    Reward* reward = spawned->GetComponent<Reward>();
    if (!reward) {
        Runtime::Log::Error("RewardSpawnPoint " + name() + ": the template " + proto->name() + " has no Reward");
        // Removes the copy, so that a template without a Reward leaves no stray object in the
        // scene.
        Engine::Object::Destroy(spawned);
        return;
    }
    // Comes before the spawn action and the event, so both see a reward that has its type and
    // amount.
    reward->Init(rewardType, amount, std::move(takeReward));

    RewardObject* sphere = spawned->GetComponent<RewardObject>();
    // A plain reward is complete here.
    if (!sphere)
        return;
    if (guiController)
        sphere->Init(RewardObject::AlertAction::Bind(guiController, &Player::IGUIController::AddAlertShowing),
                     RewardObject::AlertAction::Bind(guiController, &Player::IGUIController::RemoveAlertShowing));
    // Adding the same base keeps the renderers' relative order: with BaseOrder 10, orders 1 and 3
    // become 11 and 13.
    for (Engine::Render::Renderer* renderer : spawned->GetComponentsInChildren<Engine::Render::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() + BaseOrder);
    if (spawnAction)
        spawnAction(reward);
    onSpawn.Raise(*spawned);
}

} // namespace Game::Level
