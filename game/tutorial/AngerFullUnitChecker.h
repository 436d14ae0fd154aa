#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Tutorial {

// True once the last enemy its spawn point spawned has filled `_percentOfTotalAngerPoints` of its anger: its
// super attack is near.
class AngerFullUnitChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const Units::Enemies::EnemyController* enemy = _enemyController.Get();
        return enemy && enemy->GetCurrentAngerPoint() >= enemy->GetTotalAngerPoint() * _percentOfTotalAngerPoints;
    }
    // The spawn point's listener: keeps the spawned enemy (none for an object without one).
    void EnemySpawn(Engine::SceneObject& spawned) {
        _enemyController = spawned.GetComponent<Units::Enemies::EnemyController>();
    }

    HALVO_FIELDS_DERIVED(AngerFullUnitChecker, RefreshTutorialChecker, HALVO_FIELD(_spawnPoint, "_spawnPoint"),
                         HALVO_FIELD(_percentOfTotalAngerPoints, "_percentOfTotalAngerPoints"))

protected:
    void Awake() override {
        if (Units::Enemies::SpawnPoint* spawnPoint = _spawnPoint.Get())
            _spawned = spawnPoint->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &AngerFullUnitChecker::EnemySpawn));
    }

private:
    Engine::ObjectRef<Units::Enemies::SpawnPoint> _spawnPoint;
    float _percentOfTotalAngerPoints = 0.98f;
    Engine::ObjectRef<Units::Enemies::EnemyController> _enemyController;
    Runtime::ScopedSubscription _spawned;
};

} // namespace Game::Tutorial
