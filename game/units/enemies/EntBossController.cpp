/*
 * Turns the state chosen by the behaviour tree into animation, body type and the current attack
 * and health part. Start binds and seeds the tree's variables; after that Update polls the state
 * id and passes a change on to the animator. The animator's phase events come back through
 * ApplyEvent and go to the entries picked for that state. Those entries are pointers into the
 * vectors of _settings, so the vectors must not be resized or reassigned while the boss runs.
 * Death is latched in _dead, after which Update does nothing.
 */
#include "game/units/enemies/EntBossController.h"

#include "core/adapters/SoundManager.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/sources/utilites/GameLayer.h"
#include "game/units/enemies/StateSync.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <cmath>

namespace Game::Units::Enemies::EntBoss {

namespace {

using SuperAttack::EnemyAnimationEventType;

// States in which the boss stands still: waiting, appearing, attacking and dead.
bool IsStandingState(std::int32_t stateId) {
    // A new state in which the boss must not be moved by physics has to be listed here. The
    // default covers moving states and ids with no member.
    switch (static_cast<AnimationState>(stateId)) {
    case AnimationState::Wait:
    case AnimationState::Appearance:
    case AnimationState::AttackLeft_1:
    case AnimationState::AttackLeft_2:
    case AnimationState::AttackLeft_3:
    case AnimationState::AttackRight_1:
    case AnimationState::AttackRight_2:
    case AnimationState::AttackRight_3:
    case AnimationState::AttackLeft:
    case AnimationState::AttackRight:
    case AnimationState::AttackScream:
    case AnimationState::Death:
        return true;
    default:
        return false;
    }
}

// A missing tree or variable leaves the field null, which Value and SetValue below accept, so
// callers need no checks of their own.
template <class T>
void Bind(Engine::Behaviour::BehaviorTree* tree, std::string_view name,
          std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& field) {
    field = tree ? tree->GetVariable<T>(name) : nullptr;
}

template <class T> T Value(const std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& variable, T def) {
    return variable ? variable->Value() : def;
}

template <class T> void SetValue(const std::shared_ptr<Engine::Behaviour::SharedVariable<T>>& variable, T value) {
    if (variable)
        variable->SetValue(std::move(value));
}

// With duplicate entries for a state the first one wins; null means the state has none. The result
// points into the vector and lives only as long as its storage.
template <class Info> const Info* FirstOfState(const std::vector<Info>& infos, std::int32_t stateId) {
    const auto found = std::find_if(infos.begin(), infos.end(), [stateId](const Info& info) {
        return static_cast<std::int32_t>(info.AnimationState) == stateId;
    });
    return found == infos.end() ? nullptr : &*found;
}

} // namespace

EntBossController::EntBossController() = default;

EntBossController::~EntBossController() = default;

void EntBossController::Awake() {
    _rigidbody = GetComponent<Engine::Physics2D::Rigidbody2D>();
    _animator = GetComponentInChildren<Engine::Animator>(true);
    _skeleton = GetComponentInChildren<Engine::Skeleton::SkeletonAnimation>(true);
    _hpController = GetComponent<HealthController>();
    // A controller that is already set, through SetGameController or the loaded fields, is kept;
    // the scene search is the fallback.
    if (!_gameController)
        _gameController = Engine::Object::FindObjectOfType<IBossGameController>();
    // Only the exposed parts can be hit.
    if (HealthController* health = _hpController.Get())
        health->SetCollidersLayer(Assets::Sources::Game::Utilites::GameLayer::Default);
}

void EntBossController::Start() {
    // The parameter ids must be known before the first Update sends a state to the animator.
    ReadAnimatorParameters();
    ShowSkin(_defaultSkinName);
    BindVariables();
    if (HealthController* health = _hpController.Get())
        health->SetHealthPoints(static_cast<float>(_settings.HealthPoints));
    for (EntBossAttackInfo& info : _settings.AttackInfos) {
        Engine::Transform* holder = info.BossAttackTransform.Get();
        // The pointer is borrowed from the scene object, not owned. An entry without a holder or
        // an attack behaviour keeps null, and ApplyEvent skips it.
        info.BossAttack = holder ? holder->sceneObject().GetComponent<BossAttack::IBossAttack>() : nullptr;
        if (info.BossAttack)
            info.BossAttack->Init();
    }
    InitHealthObjects();
}

void EntBossController::ReadAnimatorParameters() {
    ReadParameterIds(_animator.Get(), {{Parameters::StateId, &StateIdParametrId},
                                       {Parameters::LastStateId, &LastStateIdParametrId},
                                       {Parameters::HasNewState, &HasNewStateParametrId},
                                       {Parameters::ResetAttack, &ResetAttackParametrId}});
}

// Tunables are written over whatever the tree holds, while readyAttack, target, resetAttack and
// needShowTutorial are bound without a write and keep the tree's values at this point.
void EntBossController::BindVariables() {
    Engine::Behaviour::BehaviorTree* tree = _behaviorTree.Get();
    TreeVariables& v = _variables;
    Bind(tree, Variables::ReadyAttack, v.readyArrack);
    Bind(tree, Variables::Target, v.target);
    Bind(tree, Variables::Speed, v.speed);
    SetValue(v.speed, _settings.Speed);
    Bind(tree, Variables::TargetDistance, v.targetDistance);
    SetValue(v.targetDistance, _settings.TargetDistance);
    Bind(tree, Variables::AttackDistance, v.attackDistance);
    SetValue(v.attackDistance, _settings.AttackDistance);
    Bind(tree, Variables::SeeRadius, v.seeRadius);
    SetValue(v.seeRadius, _settings.SeeRadius);
    Bind(tree, Variables::StateId, v.stateId);
    SetValue(v.stateId, static_cast<int>(AnimationState::Wait));
    Bind(tree, Variables::DelayAfterAttack, v.delayAfterAttack);
    SetValue(v.delayAfterAttack, _settings.DelayAfterAttack);
    Bind(tree, Variables::ResetAttack, v.resetAttack);
    Bind(tree, Variables::Appeared, v.appeared);
    SetValue(v.appeared, false);
    Bind(tree, Variables::AppearanceTime, v.appearanceTime);
    SetValue(v.appearanceTime, _settings.AppearanceTime);
    Bind(tree, Variables::NeedShowTutorial, v.needShowTutorial);
    // -1 stands for no state sent yet, so the next Update sees the Wait id written above as a
    // change and sends it to the animator.
    _lastStateId = -1;
}

void EntBossController::InitHealthObjects() {
    for (HealthObjectInfo& info : _settings.HealthObjectInfos) {
        if (Boss::HPBossObject* part = info.HPBossObject.Get())
            part->Init();
        // The id is not among the loaded fields and is still -1 here, so it has to be resolved
        // before ApplyRenderState copies it to the renderers.
        for (FakeRenderState& state : info._fakeRenderStates)
            state.SortLayerID = Engine::Render::SortingLayer::NameToID(state.SortLayerName);
        ApplyRenderState(info, false);
    }
}

void EntBossController::OnEnable() {
    SetEnabledState(true);
}

void EntBossController::OnDisable() {
    SetEnabledState(false);
}

void EntBossController::SetEnabledState(bool enabled) {
    // Once dead, the boss keeps what Die set up: enabling it again must not restart the tree.
    if (_dead || IsDead())
        return;
    if (Engine::Behaviour::BehaviorTree* tree = _behaviorTree.Get())
        tree->SetEnabled(enabled);
    if (!enabled) {
        SetKinematic(true);
        // Dropping the subscription here keeps a disabled boss from feeding damage numbers; the
        // next enable makes a new one.
        _damageNumbersSubscription.Reset();
        return;
    }
    IEnemyGameController* game = _gameController.Get();
    UI::IEnemyHUD* hud = game ? game->GetEnemyHUD() : nullptr;
    UI::Effects::IDamageFlyManager* numbers = hud ? hud->GetDamageFlyManager() : nullptr;
    if (HealthController* health = _hpController.Get(); health && numbers)
        _damageNumbersSubscription = health->RegisterReceiveDamageActionScoped(
            HealthController::ReceiveDamageAction::Bind(numbers, &UI::Effects::IDamageFlyManager::ApplyChangeHP));
}

void EntBossController::Update() {
    if (_dead)
        return;
    // Die sets _dead, so this branch is taken once and the check above ends later frames.
    if (IsDead())
        Die();
    else
        UpdateAlive();
}

// Speed is the horizontal distance to the target, capped by the setting. With the default 15, a
// target 40 units away gives 15 and one 4 units away gives 4; height is ignored. Without a target
// the variable keeps its last value.
void EntBossController::UpdateAlive() {
    TreeVariables& v = _variables;
    // The boss slows as it closes in.
    if (const Engine::Transform* target = Value(v.target, Engine::Behaviour::TransformRef()).Get())
        SetValue(v.speed, std::min(std::abs(target->position().x - transform().position().x), _settings.Speed));
    // An unbound variable falls back to the last id, which reads as no change.
    const std::int32_t stateId = Value(v.stateId, _lastStateId);
    if (stateId != _lastStateId)
        ChangeState(stateId);
    if (Value(v.resetAttack, false)) {
        if (Engine::Animator* animator = _animator.Get())
            animator->SetTrigger(ResetAttackParametrId);
        // The flag is a one-shot request from the tree: lowering it makes one request fire the
        // trigger once instead of on every frame.
        SetValue(v.resetAttack, false);
    }
    if (IBossGameController* game = _gameController.Get())
        SetValue(v.needShowTutorial, !game->IsTutorialStepFinished(_tutorialStep));
}

// The check for Appearance reads the outgoing state, so it must come before SendState overwrites
// _lastStateId. This is how the HUD panel appears when the appearance ends, not when it starts.
void EntBossController::ChangeState(std::int32_t stateId) {
    if (_lastStateId == static_cast<std::int32_t>(AnimationState::Appearance))
        if (UI::IBossHUD* hud = BossHUD())
            hud->SetBossEnemyProfile(this);
    SendState(stateId);
    SetKinematic(IsStandingState(stateId));
    // Both entries are replaced together, with null where the state has none. A phase event that
    // arrives after this point goes to the new state's entries, even if the old animation sent it.
    _currentAttackInfo = FirstOfState(_settings.AttackInfos, stateId);
    _currentHealthObjectInfo = FirstOfState(_settings.HealthObjectInfos, stateId);
}

void EntBossController::SendState(std::int32_t stateId) {
    SendAnimationState(_animator.Get(), StateIdParametrId, LastStateIdParametrId, HasNewStateParametrId, stateId,
                       _lastStateId);
    // Updated after the call, so the animator receives the outgoing state as the last one; the
    // first send passes -1.
    _lastStateId = stateId;
}

void EntBossController::SetKinematic(bool kinematic) {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    Enemies::SetKinematic(_rigidbody.Get(), kinematic);
}

// Every event type reaches the attack together with its own state; the part and its visuals react
// to Phase_2 and Phase_3.
void EntBossController::ApplyEvent(EnemyAnimationEventType eventType) {
    if (const EntBossAttackInfo* attack = _currentAttackInfo; attack && attack->BossAttack)
        attack->BossAttack->Apply(attack->AnimationState, eventType);
    const HealthObjectInfo* part = _currentHealthObjectInfo;
    if (!part)
        return;
    // The state passed here has no effect, because HPBossObject::Apply ignores it.
    if (Boss::HPBossObject* object = part->HPBossObject.Get())
        object->Apply(AnimationState::Wait, eventType);
    // Skin and sorting change along with the part's collider layer, so the part looks open while
    // it can be hit. Phase_3 undoes all three, and a state that opens a part needs both events.
    if (eventType == EnemyAnimationEventType::Phase_2) {
        ShowSkin(part->SkinName);
        ApplyRenderState(*part, true);
    } else if (eventType == EnemyAnimationEventType::Phase_3) {
        ShowSkin(_defaultSkinName);
        ApplyRenderState(*part, false);
    }
}

void EntBossController::ShowSkin(const std::string& skinName) {
    const Engine::Skeleton::SkeletonAnimation* view = _skeleton.Get();
    Engine::Skeleton::SkeletonInstance* skeleton = view ? view->skeleton() : nullptr;
    if (!skeleton)
        return;
    // The old skin is cleared first and the slots are reset last, so that they show the new skin's
    // attachments and not leftovers of the previous one.
    skeleton->ClearSkin();
    skeleton->SetSkin(skinName);
    skeleton->SetSlotsToSetupPose();
}

void EntBossController::ApplyRenderState(const HealthObjectInfo& info, bool exposed) {
    const auto state = std::find_if(info._fakeRenderStates.begin(), info._fakeRenderStates.end(),
                                    [exposed](const FakeRenderState& s) { return s.State == exposed; });
    // Without an entry for this exposure the renderers keep their current sorting.
    if (state == info._fakeRenderStates.end())
        return;
    for (const auto& reference : info._fakeRenderers)
        if (Engine::Render::Renderer* renderer = reference.Get()) {
            renderer->SetSortingLayerID(state->SortLayerID);
            renderer->SetSortingOrder(state->SortOrder);
        }
}

void EntBossController::Die() {
    // Set first, so that neither a later Update nor enabling and disabling the component acts on
    // the dead boss.
    _dead = true;
    if (Engine::Behaviour::BehaviorTree* tree = _behaviorTree.Get())
        tree->SetEnabled(false);
    // Death can fall between Phase_2 and Phase_3, with the part's skin still showing.
    ShowSkin(_defaultSkinName);
    // The scream's traps and cast effect end with the boss.
    if (const EntBossAttackInfo* attack = _currentAttackInfo;
        attack && attack->BossAttack && attack->AnimationState == AnimationState::AttackScream) {
        // Sent straight to the attack, since going through ApplyEvent would also drive the current
        // health part.
        attack->BossAttack->Apply(AnimationState::AttackScream, EnemyAnimationEventType::Phase_3);
        attack->BossAttack->Apply(AnimationState::AttackScream, EnemyAnimationEventType::Phase_4);
    }
    if (UI::IBossHUD* hud = BossHUD())
        hud->SetBossEnemyProfile(nullptr);
    SetKinematic(true);
    // SendState is used rather than ChangeState, which would give the HUD this boss's profile
    // again if it died during Appearance.
    SendState(static_cast<std::int32_t>(AnimationState::Death));
    if (HealthController* health = _hpController.Get())
        health->SetCollidersLayer(Assets::Sources::Game::Utilites::GameLayer::Default);
    PlaySoundAt(_deathSound.get());
}

bool EntBossController::IsDead() const {
    const HealthController* health = _hpController.Get();
    // A boss without a health controller counts as alive.
    return health && health->IsDead();
}

float EntBossController::GetCurrentHealthPoint() const {
    return _hpController ? _hpController->GetCurrentHealthPoint() : 0.0f;
}

float EntBossController::GetTotalHealthPoint() const {
    return _hpController ? _hpController->GetTotalHealthPoint() : 0.0f;
}

// The part is returned for the whole state, also before Phase_2 and after Phase_3, and null in a
// state without one.
Engine::Transform* EntBossController::GetBombTransform() const {
    const Boss::HPBossObject* part = _currentHealthObjectInfo ? _currentHealthObjectInfo->HPBossObject.Get() : nullptr;
    return part ? &part->transform() : nullptr;
}

void EntBossController::RegisterReceiveDamageAction(const ReceiveDamageAction& action) {
    if (HealthController* health = _hpController.Get())
        health->RegisterReceiveDamageAction(action);
}

void EntBossController::UnregisterReceiveDamageAction(const ReceiveDamageAction& action) {
    if (HealthController* health = _hpController.Get())
        health->UnregisterReceiveDamageAction(action);
}

void EntBossController::SpawnScream() {
    PlaySoundAt(_spawnSound.get());
}

void EntBossController::PlaySound(const std::shared_ptr<const Sound::SoundModel>& sound) {
    PlaySoundAt(sound.get());
}

void EntBossController::ClearSound() {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->Clear();
}

void EntBossController::StartMusic() {
    // The music is handed over by name, and nothing plays unless both the mission controller and
    // the sound are set.
    if (IBossGameController* game = _gameController.Get(); game && _bossBattleSound)
        game->PlayBossMusic(_bossBattleSound->name());
}

void EntBossController::StopMusic() {
    if (IBossGameController* game = _gameController.Get())
        game->StopBossMusic();
}

// A null sound or a missing manager is silently skipped, so callers can pass unset sound fields.
void EntBossController::PlaySoundAt(const Sound::SoundModel* sound) const {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance(); manager && sound)
        manager->PlaySound(transform().position(), sound);
}

// Looked up on each call rather than kept, so callers must handle null whenever the mission
// controller or its HUD is absent.
UI::IBossHUD* EntBossController::BossHUD() const {
    IBossGameController* game = _gameController.Get();
    return game ? game->GetBossHUD() : nullptr;
}

} // namespace Game::Units::Enemies::EntBoss
