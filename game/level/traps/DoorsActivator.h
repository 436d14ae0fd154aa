#pragma once

#include "game/level/traps/DoorTrap.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <vector>

namespace Game::Traps {

// Locks a room until its guards are dead: the units spawned by its spawn points (pets included) and those set in
// the scene. When the hero's body enters its trigger area while any of them lives, its doors close; when the last
// of them dies, they open.
class DoorsActivator : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    // A spawned object: listed, and heard when it dies, when it has health.
    void RegisterEnimy(Engine::SceneObject& spawned);

    const std::vector<Engine::ObjectRef<Units::HealthController>>& enemies() const { return _enemies; }

    HALVO_FIELDS(DoorsActivator, HALVO_FIELD(_spawns, "_spawns"), HALVO_FIELD(_enemies, "_enemies"),
                 HALVO_FIELD(_doors, "_doors"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnemyDead();
    void Listen(Units::HealthController& enemy);
    void StopListening(Units::HealthController& enemy);

    std::vector<Engine::ObjectRef<Units::Enemies::SpawnPoint>> _spawns;
    std::vector<Engine::ObjectRef<Units::HealthController>> _enemies;
    std::vector<Engine::ObjectRef<DoorTrap>> _doors;
    std::vector<Runtime::ScopedSubscription> _spawnSubscriptions;
    // One entry per death registration still held, so that none outlives this component.
    std::vector<Engine::ObjectRef<Units::HealthController>> _deathRegistrations;
};

} // namespace Game::Traps
