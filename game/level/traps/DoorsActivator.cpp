#include "game/level/traps/DoorsActivator.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Game::Traps {

void DoorsActivator::Start() {
    for (const auto& spawn : _spawns)
        if (auto* point = spawn.Get())
            _spawnSubscriptions.push_back(point->onSpawn.SubscribeScoped(
                Runtime::Delegate<void(Engine::SceneObject&)>::Bind(this, &DoorsActivator::RegisterEnimy)));
}

void DoorsActivator::OnDestroy() {
    _spawnSubscriptions.clear();
    while (!_deathRegistrations.empty()) {
        if (auto* enemy = _deathRegistrations.back().Get())
            enemy->UnregisterDeadAction(Units::HealthController::DeadAction::Bind(this, &DoorsActivator::EnemyDead));
        _deathRegistrations.pop_back();
    }
}

void DoorsActivator::Listen(Units::HealthController& enemy) {
    enemy.RegisterDeadAction(Units::HealthController::DeadAction::Bind(this, &DoorsActivator::EnemyDead));
    _deathRegistrations.emplace_back(&enemy);
}

void DoorsActivator::StopListening(Units::HealthController& enemy) {
    enemy.UnregisterDeadAction(Units::HealthController::DeadAction::Bind(this, &DoorsActivator::EnemyDead));
    auto held = std::find_if(_deathRegistrations.rbegin(), _deathRegistrations.rend(),
                             [&enemy](const auto& entry) { return entry.Get() == &enemy; });
    if (held != _deathRegistrations.rend())
        _deathRegistrations.erase(std::next(held).base());
}

void DoorsActivator::RegisterEnimy(Engine::SceneObject& spawned) {
    auto* health = spawned.GetComponent<Units::HealthController>();
    if (!health)
        return;
    _enemies.emplace_back(health);
    Listen(*health);
}

void DoorsActivator::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    if (other.isTrigger() || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player))
        return;
    const bool anyAlive = std::any_of(_enemies.begin(), _enemies.end(), [](const auto& enemy) {
        const Units::HealthController* health = enemy.Get();
        return health && !health->IsDead();
    });
    if (!anyAlive)
        return;
    for (const auto& enemy : _enemies)
        if (auto* health = enemy.Get())
            Listen(*health);
    for (const auto& door : _doors)
        if (auto* trap = door.Get())
            trap->Close();
}

void DoorsActivator::EnemyDead() {
    for (const auto& enemy : _enemies) {
        Units::HealthController* health = enemy.Get();
        if (health && !health->IsDead())
            return;
        if (health)
            StopListening(*health);
    }
    for (const auto& door : _doors)
        if (auto* trap = door.Get())
            trap->Open();
}

} // namespace Game::Traps
