/*
 * Carries a projectile from a Fire call to its release. A Fire overload places the object and sets
 * its velocity, then StartFlight enables the collider and starts the timers. A hit or the end of
 * the lifetime leads to Die, which hides and halts the object, and Release hands it back after the
 * delay. The collider's enabled state doubles as the in-flight flag: once it is off, further
 * contacts and the lifetime timer do nothing.
 */
#include "game/projectiles/Projectile.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Game::Projectiles {
namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// Vectors of this length or less count as having no direction, which keeps Normalised from
// dividing by nearly zero.
constexpr float kMinDirection = 0.00001f;

Engine::Vector3 Normalised(Engine::Vector3 v) {
    const float length = v.magnitude();
    return length > kMinDirection ? v / length : Engine::Vector3::zero();
}

// The rotation whose forward (z) is `forward` and whose up lies towards `up`.
Engine::Quaternion LookRotation(Engine::Vector3 forward, Engine::Vector3 up) {
    const Engine::Vector3 f = Normalised(forward);
    if (f == Engine::Vector3::zero())
        return Engine::Quaternion::identity();
    Engine::Vector3 r = Engine::Vector3::Cross(up, f);
    // A forward parallel to up gives no cross product, so the z axis stands in for up. Forward (0,
    // 1, 0) takes (0, 0, -1) and gets r = (1, 0, 0).
    if (r.magnitude() <= kMinDirection)
        r = Engine::Vector3::Cross(Engine::Vector3{0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f}, f);
    r = Normalised(r);
    const Engine::Vector3 u = Engine::Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    const float trace = r.x + u.y + f.z;
    Engine::Quaternion q;
    // Each branch takes the root for a quaternion component that is not near zero, so the divisor
    // s stays well above zero. With no rotation the trace is 3, s is 4 and the result is (0, 0, 0,
    // 1).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

// A quarter turn about the world up axis.
Engine::Quaternion QuarterTurnAboutUp() {
    // Sine and cosine of 45 degrees, half of the turn, as a quaternion stores half angles.
    const float half = std::sqrt(0.5f);
    return {0.0f, half, 0.0f, half};
}

} // namespace

void Projectile::Awake() {
    _collider = GetComponent<Engine::Physics2D::Collider2D>();
    _rigidbody = GetComponent<Engine::Physics2D::Rigidbody2D>();
    _renderer = GetComponent<Engine::Render::Renderer>();
    if (!_collider || !_rigidbody)
        Runtime::Log::Error("Projectile '" + name() + "': needs a 2D collider and a 2D rigid body on its object");
    // The object waits idle, unable to hit anything, until StartFlight enables the collider.
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
    if (auto* explosion = _explosion.Get())
        explosion->Stop();
    if (auto* fly = _fly.Get())
        fly->Stop();
    // Copies of a template would otherwise share the template's record, and one shooter's name with it.
    if (_damageInfo && !_damageInfoSet) {
        auto own = std::make_shared<Units::ChangeHPInfo>(*_damageInfo);
        own->UseRandom = _damageInfo->UseRandom;
        _damageInfo = std::move(own);
    }
}

void Projectile::SetDamageInfo(std::shared_ptr<Units::ChangeHPInfo> newDamageInfo) {
    _damageInfo = std::move(newDamageInfo);
    // Tells Awake, should it run after this call, to keep the shared record instead of copying it.
    _damageInfoSet = true;
}

void Projectile::SetSortingOrder(int order) {
    const std::vector<Engine::Render::Renderer*> renderers = GetComponentsInChildren<Engine::Render::Renderer>();
    if (renderers.empty())
        return;
    // Read before the loop, which overwrites the first renderer's order. Orders 5, 7 and 4
    // re-based to 20 become 20, 22 and 19.
    const int base = renderers.front()->sortingOrder();
    for (Engine::Render::Renderer* renderer : renderers)
        renderer->SetSortingOrder(order + renderer->sortingOrder() - base);
}

void Projectile::Fire(const Engine::Transform& spawnTransform) {
    transform().SetPosition(spawnTransform.position());
    transform().SetRotation(spawnTransform.rotation());
    const Engine::Vector3 back = -Normalised(spawnTransform.rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f});
    if (auto* body = _rigidbody.Get())
        body->SetVelocity(Engine::Vector2{back.x, back.y} * _speed);
    StartFlight(true, _lifetime);
}

void Projectile::Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir) {
    Launch(spawnPos, dir);
    StartFlight(true, _lifetime);
}

void Projectile::Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir, Units::IEnemyController* enemyController) {
    // Written before the flight starts, so the first contact already carries the shooter. A null
    // controller leaves the record as it is.
    if (enemyController && _damageInfo)
        _damageInfo->EnemyController = enemyController;
    Fire(spawnPos, dir);
}

void Projectile::Fire(Engine::Vector3 spawnPos, Engine::Vector3 dir, float lifetime) {
    Launch(spawnPos, dir);
    StartFlight(false, lifetime);
}

void Projectile::Launch(Engine::Vector3 spawnPos, Engine::Vector3 dir) {
    transform().SetPosition(spawnPos);
    // The quarter turn sends local x to -z, which the look rotation then maps to minus `dir`. The
    // object's negative right axis therefore points along the flight, matching the Transform
    // overload.
    transform().SetRotation(LookRotation(dir, Engine::Vector3{0.0f, 1.0f, 0.0f}) * QuarterTurnAboutUp());
    // A `dir` of (3, 4, 0) becomes (0.6, 0.8, 0), which at speed 40 gives a velocity of (24, 32).
    // A zero `dir` gives no velocity, and the projectile stays put until it is hit or its lifetime
    // ends.
    const Engine::Vector3 heading = Normalised(dir);
    if (auto* body = _rigidbody.Get())
        body->SetVelocity(Engine::Vector2{heading.x, heading.y} * _speed);
}

void Projectile::StartFlight(bool switchLayer, double lifetime) {
    if (switchLayer)
        sceneObject().SetLayer(PhysicsUtils::GetLayer(GameLayer::ThrowTraps));
    if (auto* collider = _collider.Get())
        collider->SetEnabled(true);
    if (auto* renderer = _renderer.Get())
        renderer->SetEnabled(true);
    if (auto* fly = _fly.Get())
        fly->Play();
    if (auto* explosion = _explosion.Get())
        explosion->Stop();
    // Timers of an earlier flight must go before new ones start, or an old Lifetime could end this
    // flight early.
    StopAllCoroutines();
    if (switchLayer)
        StartCoroutine(SwitchLayer());
    StartCoroutine(Lifetime(lifetime));
}

Engine::Routine Projectile::SwitchLayer() {
    // Distance over speed gives the time: 7 units at speed 40 take 0.175 seconds. The absolute
    // value keeps the wait positive for a negative speed.
    co_await Engine::WaitForSeconds{std::fabs(_distanceEnableCollider / _speed)};
    sceneObject().SetLayer(PhysicsUtils::GetLayer(GameLayer::EnemyWeapon));
}

Engine::Routine Projectile::Lifetime(double seconds) {
    co_await Engine::WaitForSeconds{seconds};
    // A disabled collider means Die has already run and Release is waiting; dying again would
    // release the projectile before its explosion ends.
    if (auto* collider = _collider.Get(); collider && collider->enabled())
        Die(0.0);
}

void Projectile::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    // Contacts of the same step may still arrive after the one that spent it.
    Engine::Physics2D::Collider2D* own = _collider.Get();
    if (!own || !own->enabled())
        return;
    if (other.isTrigger())
        return;
    if (Engine::Physics2D::LayerMask::Contains(_ignoreLayers, other.sceneObject().layer()))
        return;
    if (Units::IDamageReceiver* receiver = Units::FindDamageReceiver(other)) {
        // A receiver that refuses this collider lets the projectile fly on, whereas a collider
        // without a receiver falls through to the explosion below.
        if (!receiver->IsValidate(&other))
            return;
        if (_damageInfo) {
            if (_damageInfo->UseRandom)
                _damageInfo->ChangeHP =
                    Runtime::Random::Shared().Range(_damageInfo->MinChangeHP, _damageInfo->MaxChangeHP);
            // The change functions work from _changeHPInfo, and their result goes there too rather
            // than into the shared record.
            _changeHPInfo.Set(*_damageInfo);
            if (!_changeAttackFunc.empty())
                _changeHPInfo.Set(Units::ApplyChangeFunctions(_changeAttackFunc, _changeHPInfo));
            receiver->ReciveChangerHP(_changeHPInfo, nullptr);
        } else {
            Runtime::Log::Error("Projectile '" + name() + "': hit '" + other.name() +
                                "' without a damage record; set one with SetDamageInfo or in the template");
        }
    }
    // Release stops the explosion, so it has to wait for the effect's duration; without an effect
    // the wait is zero.
    double delay = 0.0;
    if (auto* explosion = _explosion.Get()) {
        explosion->Play();
        delay = explosion->main().duration;
    }
    Die(delay);
}

void Projectile::Die(double delay) {
    if (auto* fly = _fly.Get())
        fly->Stop();
    if (auto* renderer = _renderer.Get())
        renderer->SetEnabled(false);
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
    // Holds the object where it died while Release waits.
    if (auto* body = _rigidbody.Get())
        body->SetVelocity(Engine::Vector2::zero());
    StartCoroutine(Release(delay));
}

Engine::Routine Projectile::Release(double delay) {
    co_await Engine::WaitForSeconds{delay};
    if (auto* explosion = _explosion.Get())
        explosion->Stop();
    if (_desroyProjectile)
        _desroyProjectile(*this);
    // Ends timers still pending, such as a Lifetime with seconds left, so they don't run on in a
    // released projectile.
    StopAllCoroutines();
}

} // namespace Game::Projectiles
