/*
 * Takes a prop from its health callback through the break to the removal of its pieces. Awake
 * registers CheckDestruct, and each callback starts a Destruct coroutine that ends at once while
 * health remains. At zero the coroutine calls Break, waits, calls ThrowParts, then fades and
 * disables the pieces. Break withdraws the callback, so later hits start no second sequence.
 */
#include "game/level/Destructible.h"

#include "game/level/SpriteFade.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "ui/metagame/IAudioSourceWrapper.h"

namespace Game::Destructibles {

namespace {

constexpr double FadeGibsTime = 0.4;

} // namespace

void Destructible::Awake() {
    // Kept in a member because Break and OnDestroy must hand the same delegate back to unregister
    // it.
    _checkDestruct = Units::HealthController::HealthFractionAction::Bind(this, &Destructible::CheckDestruct);
    if (Units::HealthController* health = _healthController.Get()) {
        health->RegisterReceiveDamageAction(_checkDestruct);
        health->SetHealthPoints(_healthPoints);
    }
    if (Engine::Render::SpriteRenderer* base = _baseRenderer.Get())
        _collider = base->GetComponent<Engine::Physics2D::Collider2D>();
    _showType = UI::Elements::OnMapObjectViewType::Destructible;
    // The effect is created ahead of time, so Break only has to play it.
    if (const Engine::Template* proto = _protoDestructEffect.Get())
        _destructEffect = Engine::Object::Instantiate(proto, _destructEffectParent.Get());
    _audioSourceWrapper = GetComponent<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper>();
}

void Destructible::OnDestroy() {
    if (Units::HealthController* health = _healthController.Get())
        health->UnregisterReceiveDamageAction(_checkDestruct);
}

Engine::Transform* Destructible::GetTransform() {
    Engine::Transform* anchor = _minimapTransform.Get();
    return anchor ? anchor : &transform();
}

void Destructible::CheckDestruct(float percentHP) {
    StartCoroutine(Destruct(percentHP));
}

Engine::Routine Destructible::Destruct(float percentHP) {
    // A fraction of 0.25 ends the coroutine here; 0 or less goes on to the break.
    if (percentHP > 0.0f)
        co_return;
    Break();
    // With the default times the pieces fly at 0.4 s, start to fade at 0.8 s and are disabled at
    // 1.2 s. The fade itself takes FadeGibsTime, so a _timeDisableGibs below 0.4 would cut it off.
    co_await Engine::WaitForSeconds{_timeSpawnGibs};
    ThrowParts();
    co_await Engine::WaitForSeconds{_timeFadeGibs};
    for (const auto& part : _parts)
        if (Engine::Render::SpriteRenderer* piece = part.Get())
            Game::Level::FadeSprite(*piece, 0.0f, FadeGibsTime);
    co_await Engine::WaitForSeconds{_timeDisableGibs};
    for (const auto& part : _parts)
        if (Engine::Render::SpriteRenderer* piece = part.Get())
            piece->sceneObject().SetActive(false);
    SetEnabled(false);
}

void Destructible::Break() {
    if (UI::Metagame::Windows::MainWindow::IAudioSourceWrapper* sound = _audioSourceWrapper.Get())
        sound->Play();
    if (Engine::SceneObject* effect = _destructEffect.Get())
        for (Engine::Render::ParticleSystem* particles :
             effect->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
            particles->Play(false);
    if (Engine::Physics2D::Collider2D* collider = _collider.Get())
        collider->SetEnabled(false);
    if (Engine::Render::SpriteRenderer* base = _baseRenderer.Get())
        base->sceneObject().SetActive(false);
    // Removed in the frame of the break, so a second lethal hit in that frame breaks nothing more.
    if (Units::HealthController* health = _healthController.Get())
        health->UnregisterReceiveDamageAction(_checkDestruct);
    // Both actions find the prop already hidden and without its collider, but ShowTypeObject still
    // answers Destructible until they have returned.
    if (_sendReward)
        _sendReward();
    if (_destroyAction)
        _destroyAction();
    _showType = UI::Elements::OnMapObjectViewType::Hide;
}

void Destructible::ThrowParts() {
    if (Engine::Render::SpriteRenderer* ruin = _ruinRenderer.Get())
        ruin->sceneObject().SetActive(true);
    const Units::HealthController* health = _healthController.Get();
    // Away from the hit: a blow from the left throws the pieces right.
    const bool fromLeft = health && health->GetLastAttackLeftSide() == Units::FlyDamageSideType::Left;
    // Any side other than Left, and also a missing health component, sends the pieces to the left.
    const Engine::Vector2 side = fromLeft ? Engine::Vector2{1.0f, 0.0f} : Engine::Vector2{-1.0f, 0.0f};
    // With the default forces a hit from the left gives (400, 400), up and to the right at 45
    // degrees.
    const Engine::Vector2 impulse = side * _forceSideDestruct + Engine::Vector2{0.0f, 1.0f} * _forceUpDestruct;
    for (const auto& part : _parts) {
        Engine::Render::SpriteRenderer* piece = part.Get();
        if (!piece)
            continue;
        piece->sceneObject().SetActive(true);
        piece->transform().SetLocalScale(Engine::Vector3::one() * _gibsScale);
        if (Engine::Physics2D::Rigidbody2D* body = piece->GetComponent<Engine::Physics2D::Rigidbody2D>()) {
            body->AddForce(impulse, Engine::Physics2D::ForceMode2D::Impulse);
            // The impulse is the same for all pieces; the random factor gives each its own spin,
            // in either direction and at most _torque strong.
            body->AddTorque(Runtime::Random::Shared().Range(-1.0f, 1.0f) * _torque);
        }
    }
}

} // namespace Game::Destructibles
