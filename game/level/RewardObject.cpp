/*
 * Update drives a state machine from two inputs, the list of nearby enemies and the
 * player-in-trigger flag, then moves one fill value up or down. The trigger callbacks and the
 * AddEnemy and RemoveEnemy calls only record those inputs, so their effect shows at the next
 * Update. The fill value sizes the progress sprite and, once full, leads to Explode, which enters
 * the final state and starts the coroutine that takes the reward. Component references are tested
 * at each use, so a sphere without an animation or an effect still fills and pays out.
 */
#include "game/level/RewardObject.h"

#include "core/adapters/SoundManager.h"
#include "game/level/SpriteFade.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <utility>

namespace Game::Level {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

namespace {

bool OnPlayerLayer(const Engine::Physics2D::Collider2D& collider) {
    return collider.sceneObject().layer() == PhysicsUtils::GetLayer(GameLayer::Player);
}

void PlayAt(Engine::Vector3 position, const Sound::SoundModel* soundModel) {
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(position, soundModel);
}

} // namespace

void RewardObject::Init(AlertAction addAlert, AlertAction removeAlert) {
    _addAlertInfo = std::move(addAlert);
    _removeAlertInfo = std::move(removeAlert);
}

// Adds an entry on each call without looking for duplicates; RemoveEnemy relies on this when it
// erases one entry per exit.
void RewardObject::AddEnemy(const Engine::Physics2D::Collider2D& collider) {
    if (OnPlayerLayer(collider))
        return;
    if (Units::HealthController* health = collider.GetComponent<Units::HealthController>())
        _closeEnemies.emplace_back(health);
}

void RewardObject::RemoveEnemy(const Engine::Physics2D::Collider2D& collider) {
    if (OnPlayerLayer(collider))
        return;
    Units::HealthController* health = collider.GetComponent<Units::HealthController>();
    if (!health)
        return;
    // One entry per exit: an enemy with two colliders in the zone stays listed until both left.
    const auto found = std::find(_closeEnemies.begin(), _closeEnemies.end(), health);
    if (found != _closeEnemies.end())
        _closeEnemies.erase(found);
}

// Falls back to the sphere's own position when no anchor is set.
Engine::Vector3 RewardObject::GetAlertPosition() const {
    const Engine::Transform* anchor = _alertTarnsform.Get();
    return anchor ? anchor->position() : transform().position();
}

// The list is filled in Awake, so a call before that changes nothing.
void RewardObject::OnEnableChanged(bool value) {
    for (const auto& renderer : _renderers)
        if (Engine::Render::Renderer* live = renderer.Get())
            live->SetEnabled(value);
}

void RewardObject::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!other.isTrigger() && OnPlayerLayer(other))
        _playerInTrigger = true;
}

void RewardObject::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!other.isTrigger() && OnPlayerLayer(other))
        _playerInTrigger = false;
}

void RewardObject::Awake() {
    for (Engine::Render::Renderer* renderer : GetComponentsInChildren<Engine::Render::Renderer>(true))
        _renderers.emplace_back(renderer);
    // The particle system is looked up on the sphere effect's own object; without it
    // SetFillZoneColor does nothing.
    if (Engine::Transform* sphere = _spheraEffect.Get())
        _fillZone = sphere->GetComponent<Engine::Render::ParticleSystem>();
}

void RewardObject::Start() {
    if (Engine::Animation::Animation* animation = _animation.Get())
        animation->Stop();
    // Matches an empty fill until Update begins to set this scale from _fillT.
    if (Engine::Render::SpriteRenderer* progress = _spheraProgress.Get())
        progress->transform().SetLocalScale(Engine::Vector3::zero());
    ShowFillEffect(false);
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        _idleAudioSource = manager->PlaySound(transform().position(), _idleSound.get(), true);
}

// Stopping the coroutines also ends a SpawnReward still in its delay, and then the reward is not
// taken.
void RewardObject::OnDestroy() {
    ReleaseIdleSound();
    StopAllCoroutines();
}

// Dead enemies and emptied references stay in the list but do not count, so an enemy that dies
// inside the zone ends the alert without a RemoveEnemy call.
bool RewardObject::IsEnemyNear() const {
    return std::any_of(_closeEnemies.begin(), _closeEnemies.end(), [](const auto& enemy) {
        const Units::HealthController* health = enemy.Get();
        return health && !health->IsDead();
    });
}

void RewardObject::Update() {
    // Destroy is final: returning here keeps Explode from running twice.
    if (_state == RewardObjectState::Destroy)
        return;
    // Enemies are tested before the player, so an alert also interrupts a fill in progress.
    if (IsEnemyNear()) {
        if (_state != RewardObjectState::Alert) {
            _state = RewardObjectState::Alert;
            StartAlert();
        }
    } else {
        // Must run before the state is overwritten below. From Alert one of the next two branches
        // is sure to match, so the alert is cancelled once per alert.
        if (_state == RewardObjectState::Alert)
            CancelAlert();
        if (_playerInTrigger && _state != RewardObjectState::Filling) {
            _state = RewardObjectState::Filling;
            StartFill();
        } else if (!_playerInTrigger && _state != RewardObjectState::Clearing) {
            // An Idle sphere with nobody near also comes here on its first Update and becomes
            // Clearing.
            _state = RewardObjectState::Clearing;
            StopFill();
        }
    }

    // With the default times a 0.1 s frame adds 0.1 / 5 = 0.02 while Filling and takes away 0.1 /
    // 1 = 0.1 in the other states, Alert included.
    const auto frameTime = static_cast<float>(Engine::Time::deltaTime());
    if (_state == RewardObjectState::Filling)
        _fillT = std::clamp(_fillT + frameTime / _fillTime, 0.0f, 1.0f);
    else
        _fillT = std::clamp(_fillT - frameTime / _clearTime, 0.0f, 1.0f);
    // At the default scale of 1.7 a half-full sphere is drawn at 0.85.
    if (Engine::Render::SpriteRenderer* progress = _spheraProgress.Get())
        progress->transform().SetLocalScale(Engine::Vector3::one() * (_fillScale * _fillT));

    // The clamp stops the fill at exactly 1, and the sprite has already been given its full size
    // for this frame.
    if (_state == RewardObjectState::Filling && _fillT >= 1.0f)
        Explode();
}

void RewardObject::StartAlert() {
    if (_addAlertInfo)
        _addAlertInfo(this);
    SetFillZoneColor(_colorAlert);
    CrossFade(_idle);
}

void RewardObject::CancelAlert() {
    if (_removeAlertInfo)
        _removeAlertInfo(this);
    SetFillZoneColor(_colorIdle);
    CrossFade(_idle);
}

void RewardObject::StartFill() {
    CrossFade(_fill);
    ShowFillEffect(true);
}

void RewardObject::StopFill() {
    CrossFade(_idle);
    ShowFillEffect(false);
}

void RewardObject::Explode() {
    // Set first, so that IsDestroyed is true from here on, although the reward is taken only after
    // the delay. Later Updates no longer touch the fill or the progress scale.
    _state = RewardObjectState::Destroy;
    CrossFade(_explosion, 0.1f);
    if (Engine::Render::SpriteRenderer* progress = _spheraProgress.Get())
        FadeSprite(*progress, 0.0f, 0.3);
    ShowFillEffect(false);
    if (Engine::Transform* sphere = _spheraEffect.Get())
        sphere->sceneObject().SetActive(false);
    PlayAt(transform().position(), _explosionSound.get());
    StartCoroutine(SpawnReward());
}

Engine::Routine RewardObject::SpawnReward() {
    co_await Engine::WaitForSeconds{_rewardSpawnDelay};
    // The reference is read after the wait, since the reward may have gone in the meantime.
    if (Reward* reward = _reward.Get())
        reward->TakeReward();
    ReleaseIdleSound();
    PlayAt(transform().position(), _itemSpawnSound.get());
}

void RewardObject::CrossFade(const std::string& clip, float fadeLength) {
    if (Engine::Animation::Animation* animation = _animation.Get())
        animation->CrossFade(clip, fadeLength);
}

void RewardObject::SetFillZoneColor(Engine::Color color) {
    if (Engine::Render::ParticleSystem* zone = _fillZone.Get())
        zone->main().startColor = color;
}

void RewardObject::ShowFillEffect(bool show) {
    if (Engine::Transform* effect = _spheraFillEffect.Get())
        effect->sceneObject().SetActive(show);
}

void RewardObject::ReleaseIdleSound() {
    // The reference is cleared before the source is released, so the call from OnDestroy finds
    // nothing to do if SpawnReward has already released it.
    Engine::Audio::AudioSource* source = _idleAudioSource.Get();
    _idleAudioSource.Reset();
    if (!source)
        return;
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->Release(source);
}

} // namespace Game::Level
