/*
 * Builds one enemy, and optionally its pet, from templates once the needed listeners are there.
 * Start launches a coroutine that polls the two events and then calls Spawn, which makes the
 * skeleton, finds the settings on it, makes the enemy, joins the two and raises the events in a
 * fixed order. A missing template or component is logged and the objects made so far are
 * destroyed, so a failed spawn leaves no half-built enemy. The mission controller is looked up in
 * Awake and passed to both enemy and pet.
 */
#include "game/units/enemies/SpawnPoint.h"

#include "data/tables/MetagameData.h"
#include "game/units/enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace Game::Units::Enemies {
namespace {

// Spawns so far, over every spawn point of the process: the number in each enemy's name.
int& SpawnIndex() {
    // Incremented before use, so the first spawn is number 1; the reset hook is registered once,
    // on the first call, and sets the count back to 0.
    static int index = 0;
    static Runtime::ResetHooks::Registration reset("Game::Units::Enemies::SpawnPoint", [] { index = 0; });
    return index;
}

// Matches the pet template's name against the rows' PrefabID. The result points into the table
// itself and is null without tables or a matching row.
const Metagame::MetagameTablesData::EnemyHelperData* FindEnemyHelper(const IEnemyGameController& gameController,
                                                                     const std::string& id) {
    const Metagame::MetagameTablesData::MetagameData* tables = gameController.GetMetagameData();
    if (!tables)
        return nullptr;
    const auto& rows = tables->EnemyHelpers;
    auto found = std::find_if(rows.begin(), rows.end(), [&id](const auto& row) { return row.PrefabID() == id; });
    return found == rows.end() ? nullptr : &*found;
}

void SetSortingOrder(Engine::SceneObject& object, int order) {
    if (auto* renderer = object.GetComponent<Engine::Render::Renderer>())
        renderer->SetSortingOrder(order);
}

} // namespace

void SpawnPoint::Awake() {
    if (!_gameController)
        _gameController = Engine::Object::FindObjectOfType<IEnemyGameController>();
}

void SpawnPoint::Start() {
    StopAllCoroutines();
    StartCoroutine(WaitForListeners());
}

void SpawnPoint::OnDestroy() {
    StopAllCoroutines();
}

Engine::Routine SpawnPoint::WaitForListeners() {
    // Both events must have a listener, or the enemy would miss its table row or its announcement.
    // A listener to initTableDataHelper is not waited for.
    while (onSpawn.Empty() || initTableDataEnemy.Empty())
        co_await Engine::NextFrame{};
    Spawn();
}

void SpawnPoint::Spawn() {
    StopAllCoroutines();
    Engine::Template* skeletonTemplate = _skeletonTemplate.Get();
    if (!skeletonTemplate) {
        Runtime::Log::Error("SpawnPoint " + name() + ": no skeleton template; nothing spawns");
        return;
    }
    // The skeleton is made first, as the settings on it may name the enemy-controller template; it joins the
    // enemy before it is switched on.
    Engine::SceneObject* skeletonObject = Engine::Object::Instantiate(skeletonTemplate);
    EnemySettings* settings = skeletonObject ? skeletonObject->GetComponentInChildren<EnemySettings>(true) : nullptr;
    if (!settings) {
        Runtime::Log::Error("SpawnPoint " + name() + ": the skeleton template " + skeletonTemplate->name() +
                            " did not make an object with EnemySettings; nothing spawns");
        if (skeletonObject)
            Engine::Object::Destroy(skeletonObject);
        return;
    }
    // Overwrites the point's own template, so EnemyController() returns the settings' choice from
    // here on.
    if (Engine::Template* proto = settings->EnemyControllerProto.Get())
        _enemyController = proto;
    Engine::Template* enemyTemplate = _enemyController.Get();
    Engine::Transform& point = transform();
    Engine::SceneObject* enemyObject =
        enemyTemplate ? Engine::Object::Instantiate(enemyTemplate, point.position(), point.rotation(), point.parent())
                      : nullptr;
    auto* enemy = enemyObject ? enemyObject->GetComponent<Enemies::EnemyController>() : nullptr;
    if (!enemy) {
        Runtime::Log::Error("SpawnPoint " + name() +
                            ": no enemy-controller template with an EnemyController; "
                            "nothing spawns");
        Engine::Object::Destroy(skeletonObject);
        if (enemyObject)
            Engine::Object::Destroy(enemyObject);
        return;
    }
    const std::string tableId = skeletonTemplate->name();
    // The fifth spawn, from a skeleton template named Bunny, is called Bunny5. The table id stays
    // without the number.
    enemyObject->SetName(tableId + std::to_string(++SpawnIndex()));

    const std::string cloneSuffix = "(Clone)";
    if (std::string skeletonName = skeletonObject->name(); skeletonName.ends_with(cloneSuffix))
        skeletonObject->SetName(skeletonName.substr(0, skeletonName.size() - cloneSuffix.size()));
    skeletonObject->transform().SetParent(&enemyObject->transform(), false);
    // Set after parenting, so that the offset counts from the enemy.
    skeletonObject->transform().SetLocalPosition(settings->SkeletonPosition);
    skeletonObject->SetActive(true);
    SetSortingOrder(*skeletonObject, BaseOrder);

    // The pet gets the enemy as its owner before the enemy is initialised. A pet that fails does
    // not stop the enemy.
    if (_petController)
        SpawnPet(*enemy, *settings);

    initTableDataEnemy.Raise(*settings, tableId);
    enemyObject->SetActive(true);
    enemy->Init(_gameController, skeletonObject->GetComponent<Engine::Animator>(),
                skeletonObject->GetComponent<Engine::Render::Renderer>(),
                skeletonObject->GetComponent<Engine::Skeleton::SkeletonAnimation>(), settings, ProjectileOrderIncrement,
                _hasPlayerHelperCharge);
    // Stored before the event, so a listener that asks this point for enemy() gets it.
    _enemy = enemy;
    onSpawn.Raise(*enemyObject);
}

void SpawnPoint::SpawnPet(Enemies::EnemyController& enemy, EnemySettings& settings) {
    Engine::Template* petTemplate = _petController.Get();
    const Engine::Transform* petPoint = settings.PetPointBack.Get();
    // The pet starts at the settings' back point, or at the spawn point without one, but its
    // parent is the spawn point's parent, so it is a sibling of the enemy and does not move with
    // it.
    const Engine::Transform& at = petPoint ? *petPoint : transform();
    Engine::SceneObject* petObject =
        Engine::Object::Instantiate(petTemplate, at.position(), at.rotation(), transform().parent());
    IEnemyPet* pet = petObject ? petObject->GetComponent<IEnemyPet>() : nullptr;
    if (!pet) {
        Runtime::Log::Error("SpawnPoint " + name() + ": the pet template has no pet component; the enemy comes alone");
        if (petObject)
            Engine::Object::Destroy(petObject);
        return;
    }
    const auto* row = _gameController ? FindEnemyHelper(*_gameController, petTemplate->name()) : nullptr;
    // Only logged: the pet is still initialised, with a null row.
    if (!row)
        Runtime::Log::Error("SpawnPoint " + name() + ": no enemy-helper row \"" + petTemplate->name() +
                            "\" for the pet");
    // With the default orders the skeleton is drawn at 3, the pet at 4 and projectiles at 6.
    const int projectileOrder = BaseOrder + ProjectileOrderIncrement;
    IEnemyGameController* gameController = _gameController;
    // Captures the controller pointer and the order by value, so the pet can go on firing without
    // this spawn point.
    pet->Init(
        [gameController, projectileOrder](Projectiles::Projectile& proto) -> Projectiles::Projectile* {
            // Sets the order on the given template itself, before the projectile is requested from
            // it.
            for (auto* renderer : proto.GetComponentsInChildren<Engine::Render::Renderer>(true))
                renderer->SetSortingOrder(projectileOrder);
            return gameController ? gameController->SpawnProjectile(proto) : nullptr;
        },
        enemy, row);
    _pet = pet;
    initTableDataHelper.Raise(*pet);
    onSpawn.Raise(*petObject);
    // Applied after the listeners ran, so it replaces an order they may have set on this renderer.
    SetSortingOrder(*petObject, BaseOrder + HelperOrderIncrement);
}

} // namespace Game::Units::Enemies
