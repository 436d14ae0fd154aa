/*
 * Arms a finish zone through Init and fires its callbacks when the hero enters. The state given to
 * Init decides both whether the object is active and which marker the minimap shows.
 */
#include "game/level/LevelFinish.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Renderer.h"

#include <utility>

namespace Game::Level {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

void LevelFinish::Init(LevelFinishState state, Runtime::Delegate<void()> openLevelFinishWindowAction) {
    // An empty action is skipped, and a later Init adds its action to the earlier ones instead of
    // replacing them.
    if (openLevelFinishWindowAction)
        _openLevelFinishWindowAction += openLevelFinishWindowAction;
    _state = state;
    sceneObject().SetActive(state == LevelFinishState::Common);
}

UI::Elements::OnMapObjectViewType LevelFinish::ShowTypeObject() {
    return _state == LevelFinishState::Common ? UI::Elements::OnMapObjectViewType::Finish
                                              : UI::Elements::OnMapObjectViewType::Hide;
}

void LevelFinish::Start() {
    for (Engine::Render::Renderer* renderer : GetComponentsInChildren<Engine::Render::Renderer>())
        renderer->SetSortingOrder(BaseOrder);
}

void LevelFinish::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (other.isTrigger() || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player) || _isFinished)
        return;
    // Set before the callbacks run, so another entry during them cannot raise the event again.
    _isFinished = true;
    _openLevelFinishWindowAction.Raise();
}

} // namespace Game::Level
