/*
 * Follows a spawn point and reports the death of what it spawned. Awake subscribes to the spawn
 * event, EnemySpawn stores the new unit's health, and Check reads that reference.
 */
#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Tutorial {

// True once the last unit its spawn point spawned has no health left.
class DeadUnitChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const Units::HealthController* health = _healthController.Get();
        // Before the first spawn there is no health to read, so the answer is false and not
        // "dead".
        return health && health->GetCurrentHealthPoint() <= 0.0f;
    }
    // The spawn point's listener: keeps the spawned unit's health.
    void EnemySpawn(Engine::SceneObject& spawned) {
        // Each spawn replaces the reference: a second unit spawned after the first died turns
        // Check back to false while it has health.
        _healthController = spawned.GetComponent<Units::HealthController>();
    }

    HALVO_FIELDS_DERIVED(DeadUnitChecker, RefreshTutorialChecker, HALVO_FIELD(_spawnPoint, "_spawnPoint"))

protected:
    void Awake() override {
        if (Units::Enemies::SpawnPoint* spawnPoint = _spawnPoint.Get())
            _spawned = spawnPoint->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &DeadUnitChecker::EnemySpawn));
    }

private:
    Engine::ObjectRef<Units::Enemies::SpawnPoint> _spawnPoint;
    Engine::ObjectRef<Units::HealthController> _healthController;
    // Holds the subscription made in Awake, which is bound to this object; it has to live as long
    // as the listener should.
    Runtime::ScopedSubscription _spawned;
};

} // namespace Game::Tutorial
