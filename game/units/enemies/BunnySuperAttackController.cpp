/*
 * Runs a bunny's jump from the animator event to the landing and keeps the collision changes it
 * makes balanced. ApplyEvent starts Jump, which awaits Fly twice, up and then down, and hands over
 * to Landing; _active spans the flight and blocks a second start. The pass-through of weapons is
 * shared by all bunnies through a counted static state, while each bunny tracks its own hold in
 * _passThrough. Every way out of a jump, by landing, death, disabling or destruction, goes through
 * EndPassThrough, which may run twice without releasing twice.
 */
#include "game/units/enemies/BunnySuperAttackController.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/runtime/ResetHooks.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <utility>

namespace Game::Units::Enemies::SuperAttack {

namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// The hero's weapons pass through every enemy while at least one bunny is in the air: a count of the bunnies
// holding it, so that the first to land does not give it back under another still jumping.
struct PassThrough {
    int holders = 0;
    // What the two layers did before the first hold, given back by the last.
    bool ignoredBefore = false;
};

// Kept in a function static, so the reset hook is registered once, on first use; the hook puts
// both fields back to their defaults.
PassThrough& PassThroughState() {
    static PassThrough state;
    static Runtime::ResetHooks::Registration reset("Game::Units::Enemies::SuperAttack::PassThrough",
                                                   [] { state = {}; });
    return state;
}

// Does nothing where the project lacks either layer.
void SetLayersIgnored(bool ignore) {
    const int weapons = PhysicsUtils::GetLayer(GameLayer::PlayerWeapon);
    const int enemies = PhysicsUtils::GetLayer(GameLayer::Enemies);
    if (weapons >= 0 && enemies >= 0)
        Engine::Physics2D::IgnoreLayerCollision(weapons, enemies, ignore);
}

bool LayersIgnored() {
    const int weapons = PhysicsUtils::GetLayer(GameLayer::PlayerWeapon);
    const int enemies = PhysicsUtils::GetLayer(GameLayer::Enemies);
    return weapons >= 0 && enemies >= 0 && Engine::Physics2D::GetIgnoreLayerCollision(weapons, enemies);
}

void HoldPassThrough() {
    PassThrough& state = PassThroughState();
    // Only the first hold reads the old setting; a later one would read back the true set here.
    // With two bunnies the count goes 1, 2, then 1 as the first lands, and the layers change back
    // only at 0.
    if (state.holders++ == 0) {
        state.ignoredBefore = LayersIgnored();
        SetLayersIgnored(true);
    }
}

void ReleasePassThrough() {
    PassThrough& state = PassThroughState();
    // A release without a counted hold, as after the reset hook cleared the count, must not drive
    // holders below 0, or the next hold would not see 0 and would leave the layers alone.
    if (state.holders <= 0 || --state.holders > 0)
        return;
    // Restores what was found, not plain false: layers already ignoring each other before the
    // first jump stay so.
    SetLayersIgnored(state.ignoredBefore);
}

void SetAlpha(Engine::Render::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}

Engine::Tween::Handle FadeSprite(Engine::Render::SpriteRenderer& sprite, float alpha, double duration) {
    Engine::Render::SpriteRenderer* target = &sprite;
    Engine::Tween::Handle handle = Engine::Tween::To<float>(
        [target] { return target->color().a; }, [target](float a) { SetAlpha(*target, a); }, alpha, duration);
    handle.SetTarget(sprite);
    return handle;
}

} // namespace

BunnySuperAttackController::BunnySuperAttackController() = default;

BunnySuperAttackController::~BunnySuperAttackController() = default;

void BunnySuperAttackController::Awake() {
    // 1. Own parts, and the enemy this skeleton belongs to.
    _animator = GetComponent<Engine::Animator>();
    _enemySettings = GetComponent<EnemySettings>();
    Engine::Transform* parent = transform().parent();
    Engine::SceneObject* enemy = parent ? &parent->sceneObject() : nullptr;
    // Without a parent there is no collider, helper or health to find: the jump still runs, but
    // with no pass-through and no abort on death.
    if (enemy) {
        _collider = enemy->GetComponent<Engine::Physics2D::Collider2D>();
        _superAttackHelper = enemy->GetComponent<ISuperAttackHelper>();
        // A bunny killed in the air gives the pass-through back at once.
        if (auto* health = enemy->GetComponent<HealthController>())
            _deathSubscription = health->RegisterDeadActionScoped(HealthController::DeadAction([this] {
                if (_active)
                    AbortJump();
            }));
    }
    // 2. The marks stay with the enemy's body while the skeleton flies.
    if (Engine::Transform* marks = _rootAimMarker.Get(); marks && enemy) {
        marks->SetParent(&enemy->transform(), false);
        marks->SetLocalPosition(_enemySettings ? _enemySettings->SkeletonPosition : Engine::Vector3{});
    }
    // 3. Every sprite of the marks, then the carrot.
    if (Engine::Transform* aim = _aimMarker.Get())
        for (auto* sprite : aim->sceneObject().GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
            _aimMarkers.emplace_back(sprite);
    // The carrot joins the marks' list, so showing and hiding the marks covers it too; step 4
    // needs the full list to hide them.
    if (_currot)
        _aimMarkers.emplace_back(_currot.Get());
    // 4. At rest.
    SetVisibleTargetMarks(false, true);
    _active = false;
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(false);
    // 5. The enemy's hits, including one its row already made.
    if (EnemySettings* settings = _enemySettings.Get()) {
        settings->SetDamageInfoRefresher(
            EnemySettings::RefreshDamageInfoAction::Bind(this, &BunnySuperAttackController::RefreshDamageInfo));
        if (const auto& hit = settings->damageInfo())
            RefreshDamageInfo(*hit);
    }
    // 6.
    if (Engine::Render::ParticleSystem* landing = _landingEffect.Get())
        landing->sceneObject().SetActive(false);
    // Remembered once, as the drop moves the carrot; DropCurrot and AbortJump put it back here.
    if (Engine::Render::SpriteRenderer* currot = _currot.Get())
        _baseCurrotPosition = currot->transform().localPosition();
}

void BunnySuperAttackController::OnDisable() {
    if (_active)
        AbortJump();
}

void BunnySuperAttackController::OnDestroy() {
    _deathSubscription.Reset();
    EndPassThrough();
}

void BunnySuperAttackController::ApplyEvent(EnemyAnimationEventType eventType) {
    // A bunny in the air finishes its jump first.
    if (eventType != EnemyAnimationEventType::Phase_1 || _active || !isActiveAndEnabled())
        return;
    // A new jump cuts the last landing's dust short.
    StopAllCoroutines();
    // The stopped Landing can no longer switch its effect off, so it is done here.
    if (Engine::Render::ParticleSystem* landing = _landingEffect.Get())
        landing->sceneObject().SetActive(false);
    StartCoroutine(Jump());
}

void BunnySuperAttackController::RefreshDamageInfo(const ChangeHPInfo& changeHPInfo) {
    Weapons::WeaponDamager* weapon = _weapon.Get();
    if (!weapon)
        return;
    // Works on a copy, so the enemy's own hit keeps its range: at the default 1.2 a range of 10 to
    // 20 becomes 12 to 24 for this weapon only.
    auto hit = std::make_shared<ChangeHPInfo>(changeHPInfo);
    hit->MinChangeHP *= _baseDamageMultiplier;
    hit->MaxChangeHP *= _baseDamageMultiplier;
    weapon->SetDamageInfo(std::move(hit));
}

void BunnySuperAttackController::SetVisibleTargetMarks(bool visible, bool immediately) {
    // An old fade left running would pull the alpha the other way, and a hide's completion could
    // switch the marks off after they were shown again.
    KillTweens(_markTweens);
    Engine::Transform* marks = _aimMarker.Get();
    const float alpha = visible ? 1.0f : 0.0f;
    if (immediately) {
        for (const auto& sprite : _aimMarkers)
            if (Engine::Render::SpriteRenderer* s = sprite.Get())
                SetAlpha(*s, alpha);
        if (marks)
            marks->sceneObject().SetActive(visible);
        return;
    }
    if (visible && marks)
        marks->sceneObject().SetActive(true);
    // Only the first live sprite's fade carries the switch-off; all the fades last _fadeTime, so
    // one callback is enough.
    bool first = true;
    for (const auto& sprite : _aimMarkers) {
        Engine::Render::SpriteRenderer* s = sprite.Get();
        if (!s)
            continue;
        Engine::Tween::Handle fade = FadeSprite(*s, alpha, _fadeTime);
        if (!visible && first && marks) {
            // Held as a reference and looked up again on completion, since the marks may be gone
            // by then.
            Engine::ObjectRef<Engine::Transform> hidden = marks;
            fade.OnComplete([hidden] {
                if (Engine::Transform* t = hidden.Get())
                    t->sceneObject().SetActive(false);
            });
        }
        first = false;
        _markTweens.push_back(fade);
    }
}

Engine::Routine BunnySuperAttackController::Fly(Engine::Vector3 direction) {
    // Moves the root by the current speed, then raises the speed, so the rate of travel grows from
    // frame to frame. With the defaults, 0.3 and 0.3 over 1 s, it covers about 0.45 units. The
    // loop ends after the first frame that uses up the time, so the distance depends slightly on
    // the frame rate.
    while (_curFlyTime > 0.0f) {
        const float deltaTime = static_cast<float>(Engine::Time::deltaTime());
        if (Engine::Transform* root = _root.Get())
            root->SetLocalPosition(root->localPosition() + direction * (_speed * deltaTime));
        _speed += _upAcceleration * deltaTime;
        _curFlyTime -= deltaTime;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine BunnySuperAttackController::Jump() {
    // 1. Up with the carrot; the dash may drift toward the hero.
    _active = true;
    _speed = _upSpeed;
    _curFlyTime = _flyTime;
    SetVisibleTargetMarks(true, false);
    if (Engine::Render::SpriteRenderer* currot = _currot.Get())
        SetAlpha(*currot, 1.0f);
    _canMove = true;
    // 2. Weapons through enemies, and this bunny through the hero.
    ISuperAttackHelper* helper = _superAttackHelper.Get();
    if (Engine::Physics2D::Collider2D* target = helper ? helper->GetTargetCollider() : nullptr) {
        if (!_passThrough) {
            _passThrough = true;
            HoldPassThrough();
        }
        if (Engine::Physics2D::Collider2D* own = _collider.Get()) {
            Engine::Physics2D::IgnoreCollision(*own, *target, true);
            // The exact collider is kept, because the enemy's target may change before
            // EndPassThrough restores the pair.
            _ignoredTarget = target;
        }
    }
    // 3.
    co_await Fly({0.0f, 1.0f, 0.0f});
    // 4. Down, armed.
    ResetFly();
    // The fall starts again from _upSpeed and the full time, so it covers about the same way down
    // as up.
    _speed = _upSpeed;
    _curFlyTime = _flyTime;
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(true);
    // 5.
    DropCurrot();
    // 6.
    co_await Fly({0.0f, -1.0f, 0.0f});
    // 7.
    EndPassThrough();
    // 8. Landed.
    SetVisibleTargetMarks(false, false);
    ResetFly();
    // Frame lengths differ between rise and fall, so the root need not end exactly where it began;
    // it is set back to the rest position.
    if (Engine::Transform* root = _root.Get())
        root->SetLocalPosition(_enemySettings ? _enemySettings->SkeletonPosition : Engine::Vector3{});
    // Cleared before Landing, so a new jump may start while the dust still plays.
    _active = false;
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(false);
    co_await Landing();
}

Engine::Routine BunnySuperAttackController::Landing() {
    Engine::Render::ParticleSystem* landing = _landingEffect.Get();
    if (!landing)
        co_return;
    landing->sceneObject().SetActive(true);
    co_await Engine::WaitForSeconds{3.0f};
    if (Engine::Render::ParticleSystem* effect = _landingEffect.Get())
        effect->sceneObject().SetActive(false);
}

void BunnySuperAttackController::DropCurrot() {
    KillTweens(_currotTweens);
    Engine::Render::SpriteRenderer* currot = _currot.Get();
    if (!currot) {
        _canMove = false;
        return;
    }
    Engine::Transform* carrot = &currot->transform();
    // The drift stops as the carrot starts to fall: the tween reads its start value then.
    Engine::Tween::Handle fall = Engine::Tween::To<float>(
                                     [this, carrot] {
                                         _canMove = false;
                                         return carrot->localPosition().y;
                                     },
                                     [carrot](float y) {
                                         Engine::Vector3 position = carrot->localPosition();
                                         position.y = y;
                                         carrot->SetLocalPosition(position);
                                     },
                                     0.0f, _currotFlyTime)
                                     .SetDelay(_currotFlyDelay)
                                     .SetEase(Engine::Tween::Ease::InCubic);
    fall.SetTarget(*carrot);
    // The fade takes the last third of the fall. With the defaults the fall runs from 0.5 to 1.5 s
    // and the fade from about 1.17 to 1.5 s, so both end together and the carrot goes home once it
    // is transparent.
    Engine::Tween::Handle fade = FadeSprite(*currot, 0.0f, _currotFlyTime / 3.0f)
                                     .SetDelay(_currotFlyDelay + _currotFlyTime * 2.0f / 3.0f)
                                     .SetEase(Engine::Tween::Ease::InCubic);
    const Engine::Vector3 home = _baseCurrotPosition;
    fade.OnComplete([carrot, home] { carrot->SetLocalPosition(home); });
    _currotTweens = {fall, fade};
}

void BunnySuperAttackController::EndPassThrough() {
    // The exchange lets each hold be released once, however often this is called.
    if (std::exchange(_passThrough, false))
        ReleasePassThrough();
    Engine::Physics2D::Collider2D* target = _ignoredTarget.Get();
    Engine::Physics2D::Collider2D* own = _collider.Get();
    if (target && own)
        Engine::Physics2D::IgnoreCollision(*own, *target, false);
    _ignoredTarget.Reset();
}

void BunnySuperAttackController::AbortJump() {
    // The coroutines stop first, or a later step of Jump would arm the weapon and start the
    // carrot's fall after this cleanup.
    StopAllCoroutines();
    EndPassThrough();
    // Killed before the carrot is put back, as the fall would go on writing its height.
    KillTweens(_currotTweens);
    if (Engine::Render::SpriteRenderer* currot = _currot.Get())
        currot->transform().SetLocalPosition(_baseCurrotPosition);
    SetVisibleTargetMarks(false, true);
    if (Engine::Transform* root = _root.Get())
        root->SetLocalPosition(_enemySettings ? _enemySettings->SkeletonPosition : Engine::Vector3{});
    if (Weapons::WeaponDamager* weapon = _weapon.Get())
        weapon->SetEnable(false);
    _canMove = false;
    _active = false;
}

void BunnySuperAttackController::ResetFly() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_resetTrigerID);
}

void BunnySuperAttackController::KillTweens(std::vector<Engine::Tween::Handle>& tweens) {
    for (Engine::Tween::Handle& tween : tweens)
        tween.Kill();
    tweens.clear();
}

} // namespace Game::Units::Enemies::SuperAttack
