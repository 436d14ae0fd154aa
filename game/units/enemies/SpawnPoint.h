#pragma once

#include "game/shared/IFrustumCullSpawner.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/IEnemyGameController.h"
#include "game/units/enemies/IEnemyPet.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Game::Units::Enemies {

class EnemyController;

// Where one ordinary enemy of a level comes from: holds the enemy's templates (the enemy controller, its
// skeleton with the EnemySettings, optionally a pet) and, once the mission's mode listens to both onSpawn and
// initTableDataEnemy, builds the enemy once: the pet first, then the table row through initTableDataEnemy, then
// the enemy's initialisation, then onSpawn with the enemy. Checked when it starts and then every frame. The
// culling system listens to onSpawn through the spawner interface.
class SpawnPoint : public Engine::Component, public GameCamera::FrustumGlue::IFrustumCullSpawner {
public:
    // Raised with each spawned object: the pet's, then the enemy's (initialised by then).
    Runtime::Event<Engine::SceneObject&> onSpawn;
    // Raised with the new enemy's settings and its table id (the skeleton template's name) before it is
    // initialised, so that the mode applies the enemy's row.
    Runtime::Event<EnemySettings&, const std::string&> initTableDataEnemy;
    // Raised with a new pet, before its object is announced.
    Runtime::Event<IEnemyPet&> initTableDataHelper;

    void AddOnSpawn(const GameCamera::FrustumGlue::IFrustumCullSpawner::SpawnAction& action) override {
        onSpawn.Subscribe(action);
    }
    void RemoveOnSpawn(const GameCamera::FrustumGlue::IFrustumCullSpawner::SpawnAction& action) override {
        onSpawn.Unsubscribe(action);
    }

    // The mission controller; found among the loaded scenes when the point is created, unless set before.
    void SetGameController(IEnemyGameController* gameController) { _gameController = gameController; }
    // The enemy of this point will carry a player-helper charge; the modes mark their points before the spawn.
    void SetPlayerHelperCharge() { _hasPlayerHelperCharge = true; }
    bool HasPlayerHelperCharge() const { return _hasPlayerHelperCharge; }

    // The templates: the enemy controller (replaced by the settings' EnemyControllerProto when that is set), the
    // pet (none: no pet) and the skeleton, whose name is the enemy's table id.
    const Engine::Template* EnemyController() const { return _enemyController.Get(); }
    void SetEnemyController(Engine::Template* enemyController) { _enemyController = enemyController; }
    const Engine::Template* PetController() const { return _petController.Get(); }
    void SetPetController(Engine::Template* petController) { _petController = petController; }
    const Engine::Template* SkeletonTemplate() const { return _skeletonTemplate.Get(); }
    void SetSkeletonTemplate(Engine::Template* skeletonTemplate) { _skeletonTemplate = skeletonTemplate; }

    // The spawned enemy and pet; none before the spawn or once destroyed.
    Enemies::EnemyController* enemy() const { return _enemy.Get(); }
    IEnemyPet* pet() const { return _pet.Get(); }

    // Sorting order of the enemy's skeleton; the pet's adds HelperOrderIncrement, the pet's and the enemy's
    // projectiles ProjectileOrderIncrement.
    std::int32_t BaseOrder = 3;
    std::int32_t HelperOrderIncrement = 1;
    std::int32_t ProjectileOrderIncrement = 3;

    HALVO_FIELDS(SpawnPoint, HALVO_FIELD(_enemyController, "_enemyController"),
                 HALVO_FIELD(_petController, "_petController"), HALVO_FIELD(_skeletonTemplate, "_skeletonTemplate"),
                 HALVO_FIELD(BaseOrder, "BaseOrder"), HALVO_FIELD(HelperOrderIncrement, "HelperOrderIncrement"),
                 HALVO_FIELD(ProjectileOrderIncrement, "ProjectileOrderIncrement"),
                 HALVO_FIELD(_hasPlayerHelperCharge, "_hasPlayerHelperCharge"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForListeners();
    void Spawn();
    void SpawnPet(Enemies::EnemyController& enemy, EnemySettings& settings);

    IEnemyGameController* _gameController = nullptr;
    Engine::ObjectRef<Engine::Template> _enemyController;
    Engine::ObjectRef<Engine::Template> _petController;
    Engine::ObjectRef<Engine::Template> _skeletonTemplate;
    bool _hasPlayerHelperCharge = false;
    Engine::ObjectRef<Enemies::EnemyController> _enemy;
    Engine::ObjectRef<IEnemyPet> _pet;
};

} // namespace Game::Units::Enemies
