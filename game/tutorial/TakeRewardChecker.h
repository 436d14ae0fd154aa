/*
 * Listens to a reward spawn point from Awake on and keeps a reference to the reward it spawned,
 * for derived checkers to examine through the protected field. Listening is tied to Awake and not
 * to Init, which runs on the first enabled frame, because a step keeps its checkers disabled until
 * it needs them and a reward may spawn before that.
 */
#pragma once

#include "game/level/RewardObject.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Tutorial {

// What the two reward checkers share: the last reward their reward spawn point spawned.
class TakeRewardChecker : public RefreshTutorialChecker {
public:
    // The reward spawn point's listener.
    void RewardObjectSpawn(Engine::SceneObject& spawned) {
        // Overwrites the earlier reward on each spawn, so of two spawns just the second can be
        // examined.
        _rewardObject = spawned.GetComponent<Level::RewardObject>();
    }

    HALVO_FIELDS_DERIVED(TakeRewardChecker, RefreshTutorialChecker, HALVO_FIELD(_spawnPoint, "_spawnPoint"))

protected:
    void Awake() override {
        if (Level::RewardSpawnPoint* spawnPoint = _spawnPoint.Get())
            _spawned = spawnPoint->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &TakeRewardChecker::RewardObjectSpawn));
    }

    Engine::ObjectRef<Level::RewardSpawnPoint> _spawnPoint;
    Engine::ObjectRef<Level::RewardObject> _rewardObject;

private:
    Runtime::ScopedSubscription _spawned;
};

} // namespace Game::Tutorial
