#pragma once

#include "game/shared/TutorialTargetType.h"
#include "game/tutorial/TutorialStepInit.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Tutorial {

// Marks every enemy its spawn point spawns as the tutorial's common target, by which a step view finds the enemy's
// HUD view to highlight. Nothing more happens when its step starts.
class TargetInit : public TutorialStepInit {
public:
    // The spawn point's listener.
    void EnemySpawn(Engine::SceneObject& spawned) {
        _enemyController = spawned.GetComponent<Units::Enemies::EnemyController>();
        if (Units::Enemies::EnemyController* enemy = _enemyController.Get())
            enemy->SetTutorialTarget(Units::Enemies::TutorialTargetType::CommonTarget);
    }

    HALVO_FIELDS(TargetInit, HALVO_FIELD(_spawnPoint, "_spawnPoint"))

protected:
    void Awake() override {
        if (Units::Enemies::SpawnPoint* spawnPoint = _spawnPoint.Get())
            _spawned = spawnPoint->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &TargetInit::EnemySpawn));
    }

private:
    Engine::ObjectRef<Units::Enemies::SpawnPoint> _spawnPoint;
    Engine::ObjectRef<Units::Enemies::EnemyController> _enemyController;
    Runtime::ScopedSubscription _spawned;
};

} // namespace Game::Tutorial
