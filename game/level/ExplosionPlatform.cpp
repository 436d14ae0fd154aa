/*
 * Runs a platform that charges while someone stands on it, blows up at full charge and comes back
 * after a passable ghost phase. The trigger handlers keep _colliders and switch between two
 * coroutines: PreExplosionAnimation raises _timer and carries on through Explosion, FadePieces and
 * Repair, while PauseExplosionAnimation drains _timer once everyone has left. The handlers stop
 * the running coroutine before starting another, so two never change _timer at once. _explosion is
 * true from the blast to the repair, and in that time the handlers act on the return instead of
 * the charge.
 */
#include "game/level/ExplosionPlatform.h"

#include "game/level/SpriteFade.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Game::Platforms {

namespace {

using Assets::Sources::Game::Utilites::ColorType;
using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Game::Level::FadeSprite;

constexpr double FadePiecesTime = 0.4;
constexpr float GhostAlpha = 0.5f;
constexpr float SymbolGlowAlpha = 0.5f;
constexpr double SymbolGlowTime = 2.0;

float FrameTime() {
    return static_cast<float>(Engine::Time::deltaTime());
}

} // namespace

void ExplosionPlatform::Start() {
    _trigger = GetComponent<Engine::Physics2D::Collider2D>();
    if (Engine::Transform* shake = _shakeTransform.Get())
        _shakeRest = shake->localPosition();
    // The starting poses for Repair, taken before a blast can move the pieces.
    _partInfos.clear();
    for (const auto& ref : _parts)
        if (const Engine::Render::SpriteRenderer* piece = ref.Get())
            _partInfos.emplace_back(piece->transform());
    if (Engine::Render::SpriteRenderer* symbol = _symbolGlow.Get())
        _symbolAnimation = FadeSprite(*symbol, SymbolGlowAlpha, SymbolGlowTime)
                               .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                               .SetEase(Engine::Tween::Ease::InOutSine);
}

void ExplosionPlatform::OnDestroy() {
    // The shake callback uses a bare `this`, so the tween must not outlive the component.
    _shakeTask.Kill();
    _symbolAnimation.Kill();
}

Engine::Transform* ExplosionPlatform::GetTransform() {
    Engine::Transform* anchor = _iconTransform.Get();
    return anchor ? anchor : &transform();
}

// A solid collider counts only on the PlayerFoot layer, and a trigger only on the PlayerHang layer
// when it is not tagged "Player".
bool ExplosionPlatform::Stands(const Engine::Physics2D::Collider2D& other) {
    const int layer = other.sceneObject().layer();
    if (!other.isTrigger())
        return layer == PhysicsUtils::GetLayer(GameLayer::PlayerFoot);
    return layer == PhysicsUtils::GetLayer(GameLayer::PlayerHang) && other.sceneObject().tag() != "Player";
}

void ExplosionPlatform::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!Stands(other))
        return;
    if (_colliders.empty()) {
        if (_explosion) {
            // In the ghost platform: its return waits for this one to leave.
            if (auto* slider = bar())
                slider->Pause();
            _respawnPause = true;
            return;
        }
        // Stops a recovery that may still be waiting or draining. _timer keeps what is left, and
        // the new charge continues from there.
        StopAllCoroutines();
        StartCoroutine(PreExplosionAnimation());
    }
    const Engine::ObjectRef<Engine::Physics2D::Collider2D> ref(&other);
    if (std::find(_colliders.begin(), _colliders.end(), ref) == _colliders.end())
        _colliders.push_back(ref);
}

void ExplosionPlatform::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!Stands(other))
        return;
    const Engine::ObjectRef<Engine::Physics2D::Collider2D> ref(&other);
    std::erase(_colliders, ref);
    // Colliders destroyed while inside leave no exit; they count as gone.
    std::erase_if(_colliders, [](const auto& listed) { return !listed.Get(); });
    if (!_colliders.empty())
        return;
    // Before the blast, the last one to leave turns the charge into a recovery; after it, the
    // sequence must keep running, so only the return is released.
    if (!_explosion) {
        StopAllCoroutines();
        StartCoroutine(PauseExplosionAnimation());
        return;
    }
    if (auto* slider = bar())
        slider->Play();
    _respawnPause = false;
}

void ExplosionPlatform::StartShake(double duration) {
    _shakeTask.Kill();
    Engine::Transform* shake = _shakeTransform.Get();
    if (!shake)
        return;
    const Engine::ObjectRef<Engine::Transform> part(shake);
    // _scale is read at each step of the tween, so the shake grows with the charge without being
    // restarted.
    _shakeTask = Engine::Tween::Shake(
                     [this, part](Engine::Vector3 offset) {
                         if (Engine::Transform* moved = part.Get())
                             moved->SetLocalPosition(_shakeRest + offset * _scale);
                     },
                     duration, Engine::Vector3{_baseShakeStrength, _baseShakeStrength, 0.0f}, _baseShakeVibrato,
                     _baseShakeRandomless, false)
                     .SetTarget(*shake);
}

void ExplosionPlatform::StopShake() {
    _shakeTask.Kill();
    if (Engine::Transform* shake = _shakeTransform.Get())
        shake->SetLocalPosition(_shakeRest);
}

Engine::Routine ExplosionPlatform::PreExplosionAnimation() {
    // Only the rest of the charge is run: with a _timerCharge of 3 and 1 left from an earlier
    // visit, the bar and the shake get 2 seconds.
    const float left = _timerCharge - _timer;
    _chargeFilled = false;
    if (auto* slider = bar()) {
        const Engine::ObjectRef<ExplosionPlatform> self(this);
        // The bar may report after the platform is gone, so the callback goes through a checked
        // reference.
        slider->FillIn(left, ColorType::Red, [self] {
            if (ExplosionPlatform* platform = self.Get())
                platform->_chargeFilled = true;
        });
    }
    _scale = 1.0f;
    StopShake();
    StartShake(left);
    // The timer or the full bar ends the charge, whichever comes first; without a bar the timer
    // does it alone.
    while (_timer <= _timerCharge && !_chargeFilled) {
        _timer += FrameTime();
        // At half charge with a _strengthUpKoef of 2 the shake is 1 + 0.5 * 2 = 2 times its base
        // strength.
        _scale = 1.0f + _timer / _timerCharge * _strengthUpKoef;
        co_await Engine::NextFrame{};
    }

    Explosion();
    co_await Engine::WaitForSeconds{_timeFadeGibs};
    FadePieces();
    co_await Engine::WaitForSeconds{_reshowTime};

    // The ghost: passable, half transparent, the bar filling towards the return.
    if (Engine::Physics2D::Collider2D* trigger = _trigger.Get())
        trigger->SetEnabled(true);
    SetAlphaPlatform(GhostAlpha);
    _timer = 0.0f;
    if (auto* slider = bar())
        slider->FillIn(_respawnTime, ColorType::Green, {});
    // Whoever is inside already is told at the next physics step: let it hold the return too.
    co_await Engine::WaitForFixedUpdate{};
    co_await Engine::WaitUntil{[this] { return !_respawnPause; }};
    co_await Engine::WaitForSeconds{_respawnTime};
    Repair();
}

Engine::Routine ExplosionPlatform::PauseExplosionAnimation() {
    StopShake();
    if (auto* slider = bar())
        slider->Pause();
    // The charge is held for this delay before it drains, and someone who steps back on in that
    // time loses none of it.
    co_await Engine::WaitForSeconds{_recoveryDelay};
    if (auto* slider = bar())
        slider->FillOut(_timer, ColorType::Red, {});
    // Drains at the speed of the clock: a _timer of 1.5 takes about 1.5 seconds, the time given to
    // the bar.
    while (_timer > 0.0f) {
        _timer -= FrameTime();
        co_await Engine::NextFrame{};
    }
    // The last step usually goes below zero, which would make the next charge a little longer.
    _timer = 0.0f;
}

void ExplosionPlatform::Explosion() {
    if (auto* slider = bar())
        slider->Clear();
    _symbolAnimation.Pause();
    // Must come before the trigger is disabled: the exits would otherwise take the charging branch
    // of OnTriggerExit2D, whose StopAllCoroutines would end the sequence that is running this
    // blast.
    _explosion = true;
    // Disabling the trigger sends the exits of whoever stands on it.
    if (Engine::Physics2D::Collider2D* trigger = _trigger.Get())
        trigger->SetEnabled(false);
    for (const auto& ref : _descructibleColliders)
        if (Engine::Physics2D::Collider2D* collider = ref.Get())
            collider->SetEnabled(false);
    _destroyPlatformEvent.Invoke();
    StopShake();
    SetAlphaPlatform(0.0f);
    auto& random = Runtime::Random::Shared();
    for (const auto& ref : _parts) {
        Engine::Render::SpriteRenderer* piece = ref.Get();
        if (!piece)
            continue;
        piece->sceneObject().SetActive(true);
        if (auto* body = piece->GetComponent<Engine::Physics2D::Rigidbody2D>()) {
            const float side = random.Range(-1.0f, 1.0f);
            // The sideways part is random for each piece and the downward part is fixed: a side of
            // 0.5 with both forces at 100 gives (50, -100).
            const Engine::Vector2 impulse = Engine::Vector2{1.0f, 0.0f} * side * _forceSideDestruct +
                                            Engine::Vector2{0.0f, -1.0f} * _forceDownDestruct;
            body->AddForce(impulse, Engine::Physics2D::ForceMode2D::Impulse);
            body->AddTorque(random.Range(-1.0f, 1.0f) * _torque);
        }
    }
}

void ExplosionPlatform::FadePieces() {
    for (const auto& ref : _parts) {
        Engine::Render::SpriteRenderer* piece = ref.Get();
        if (!piece)
            continue;
        const Engine::ObjectRef<Engine::Render::SpriteRenderer> faded(piece);
        FadeSprite(*piece, 0.0f, FadePiecesTime).OnComplete([faded] {
            if (Engine::Render::SpriteRenderer* done = faded.Get()) {
                done->sceneObject().SetActive(false);
                // Made opaque again once hidden, so that the piece is visible at the next blast.
                done->SetColor(done->color().WithAlpha(1.0f));
            }
        });
    }
}

void ExplosionPlatform::Repair() {
    if (auto* slider = bar())
        slider->Clear();
    // From here an enter starts a charge again.
    _explosion = false;
    for (const auto& ref : _descructibleColliders)
        if (Engine::Physics2D::Collider2D* collider = ref.Get())
            collider->SetEnabled(true);
    _repairPlatformEvent.Invoke();
    SetAlphaPlatform(1.0f);
    const std::size_t count = std::min(_parts.size(), _partInfos.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Render::SpriteRenderer* piece = _parts[i].Get();
        if (!piece)
            continue;
        piece->transform().SetPosition(_partInfos[i].pos);
        piece->transform().SetRotation(_partInfos[i].rot);
        if (auto* body = piece->GetComponent<Engine::Physics2D::Rigidbody2D>()) {
            const Engine::Vector3 p = _partInfos[i].pos;
            // The body is reset along with the transform, and its speeds are cleared so that
            // nothing of this blast carries over to the next.
            body->SetPosition({p.x, p.y});
            body->SetVelocity({});
            body->SetAngularVelocity(0.0f);
        }
    }
    _symbolAnimation.Play();
}

// Starts fades that last _fadeTime and returns at once; the colliders are switched by the callers
// and do not wait for them.
void ExplosionPlatform::SetAlphaPlatform(float alpha) {
    for (const auto& ref : _renderers)
        if (Engine::Render::SpriteRenderer* renderer = ref.Get())
            FadeSprite(*renderer, alpha, _fadeTime);
}

} // namespace Game::Platforms
