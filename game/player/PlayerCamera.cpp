/*
 * Points the hero's spring at the mission camera's transform, fetches or adds the shake component
 * on that camera's object, and switches the spring's state according to whether auto attack finds
 * a target.
 */
#include "game/player/Player.h"

namespace Game::Player {

void Player::InitCamera() {
    // A mission without a camera (a headless run) has nothing to follow or shake.
    Engine::Render::Camera* camera = _gameController ? _gameController->camera() : nullptr;
    if (!camera)
        return;
    if (Utilites::Spring* spring = _cameraSpring.Get())
        spring->Init(&camera->transform());
    _cameraShake = camera->sceneObject().GetOrAddComponent<Utilites::CameraShake>();
}

void Player::UpdateCameraAttackState() {
    Utilites::Spring* spring = _cameraSpring.Get();
    IPlayerBody* body = _physicsController.Get();
    if (!spring || !body)
        return;
    // Every answer other than Attack puts the spring back to None, so the attack state ends
    // without a separate reset.
    spring->SetStateAttack(body->CheckAutoAttack() == AttackType::Attack ? Utilites::SpringState::Attack
                                                                         : Utilites::SpringState::None);
}

void Player::EnableCameraSpring(bool enable) {
    if (Utilites::Spring* spring = _cameraSpring.Get())
        spring->SetEnabled(enable);
}

} // namespace Game::Player
