/*
 * Waits in a coroutine until a game controller with hero settings is there, then builds the hero
 * in one go: hero object, skeleton under it, extra settings, player, controller, listeners. A
 * missing template or Player component is logged and ends the spawn before listeners are told.
 */
#include "game/player/PlayerSpawnPoint.h"

#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/PlayerController.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Log.h"

namespace Game::Player {

void PlayerSpawnPoint::Start() {
    // Ends a wait that is still running, so two waits can't each spawn a hero.
    StopAllCoroutines();
    StartCoroutine(WaitForPlayerSettings());
}

void PlayerSpawnPoint::OnDestroy() {
    StopAllCoroutines();
}

Engine::Routine PlayerSpawnPoint::WaitForPlayerSettings() {
    // The controller may be handed in before it has settings, so both are tested again each frame.
    // Init relies on this and uses both pointers unchecked.
    while (!_gameController || !_gameController->playerSettings())
        co_await Engine::NextFrame{};
    Init();
}

void PlayerSpawnPoint::Init() {
    PlayerSettingsModel* settings = _gameController->playerSettings();
    const Engine::Template* heroTemplate = _gameController->playerTemplate();
    const Engine::Template* skeletonTemplate = settings->SkeletonTemplate.Get();
    if (!heroTemplate || !skeletonTemplate) {
        Runtime::Log::Error("PlayerSpawnPoint " + name() +
                            ": the mission has no hero template or the hero settings no skeleton template");
        return;
    }
    Engine::Transform& point = transform();
    // The hero gets the point's own parent and so becomes its sibling, not its child.
    Engine::SceneObject* hero =
        Engine::Object::Instantiate(heroTemplate, point.position(), point.rotation(), point.parent());
    Player* player = hero ? hero->GetComponent<Player>() : nullptr;
    if (!player) {
        Runtime::Log::Error("PlayerSpawnPoint " + name() + ": the hero template has no Player component");
        return;
    }
    Engine::SceneObject* skeletonObject =
        Engine::Object::Instantiate(skeletonTemplate, point.position(), point.rotation(), &hero->transform());
    // A skeleton object that can't be made leaves this null, and the player is still initialised
    // with it.
    auto* skeleton = skeletonObject ? skeletonObject->GetComponent<Engine::Skeleton::SkeletonAnimation>() : nullptr;
    // The skin's points and effects go into the new skeleton's bones before the hero sets itself up.
    ExtraSettingsPlayer* extra = skeletonObject ? settings->GetExtraSettingsPlayer() : nullptr;
    if (extra)
        extra->Replacing(&skeletonObject->transform(), BaseOrder);
    player->Init(*_gameController, skeleton, settings);
    if (auto* controller = hero->GetComponent<PlayerController>())
        controller->Init(*_gameController);
    player->SetRenderOrder(BaseOrder);
    // Stored before the event is raised, so a listener that asks player() already gets the hero.
    _player = player;
    _spawnPlayerAction.Raise(*player);
}

} // namespace Game::Player
