#pragma once

#include "core/adapters/SoundModel.h"
#include "game/level/AlertInfo.h"
#include "game/level/Reward.h"
#include "game/shared/ICullingObject.h"
#include "game/shared/IFrustumCullListener.h"
#include "game/units/HealthController.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Level {

enum class RewardObjectState : std::int32_t {
    Idle = 0,
    Alert = 1,
    Filling = 2,
    Clearing = 3,
    Destroy = 4,
};
HALVO_ENUM(RewardObjectState, Idle, Alert, Filling, Clearing, Destroy)

// A capture sphere: the hero must stand in it for `_fillTime` seconds of game time to take its reward. Leaving it
// drains the fill at the faster `_clearTime` rate, and while a living enemy stands in its detection zone the fill
// drains even with the hero inside and the HUD shows an alert. When full it explodes and, `_rewardSpawnDelay`
// seconds later, takes its reward. The detection zone calls AddEnemy and RemoveEnemy through scene events.
class RewardObject : public Engine::Component,
                     public AlertInfo,
                     public FrustumCulling::Core::IFrustumCullListener,
                     public GameCamera::FrustumGlue::BoundsStrategy::ICullingObject,
                     public Engine::Physics2D::ITriggerReceiver2D {
public:
    using AlertAction = Runtime::Delegate<void(AlertInfo*)>;

    // The HUD's add-alert and remove-alert; either may be empty.
    void Init(AlertAction addAlert, AlertAction removeAlert);
    // Colliders on the Player layer are ignored; so is a collider without a health component.
    void AddEnemy(const Engine::Physics2D::Collider2D& collider);
    void RemoveEnemy(const Engine::Physics2D::Collider2D& collider);
    bool PlayerInTrigger() const { return _playerInTrigger; }
    bool IsDestroyed() const { return _state == RewardObjectState::Destroy; }
    RewardObjectState state() const { return _state; }
    // In 0 … 1.
    float fillT() const { return _fillT; }
    Reward* reward() const { return _reward.Get(); }

    Engine::Vector3 GetAlertPosition() const override;
    std::string GetAlertText() const override { return _alertText; }
    Engine::Color GetAlertColor() const override { return _colorAlert; }

    // Shows or hides the sphere's own renderers.
    void OnEnableChanged(bool value) override;
    Engine::Render::Renderer* GetCullingRenderer() override { return _cullingRenderer.Get(); }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(RewardObject, HALVO_FIELD(_reward, "_reward"), HALVO_FIELD(_animation, "_animation"),
                 HALVO_FIELD(_idle, "_idle"), HALVO_FIELD(_fill, "_fill"), HALVO_FIELD(_explosion, "_explosion"),
                 HALVO_FIELD(_spheraEffect, "_spheraEffect"), HALVO_FIELD(_colorIdle, "_colorIdle"),
                 HALVO_FIELD(_colorAlert, "_colorAlert"), HALVO_FIELD(_spheraProgress, "_spheraProgress"),
                 HALVO_FIELD(_rewardSpawnDelay, "_rewardSpawnDelay"), HALVO_FIELD(_fillScale, "_fillScale"),
                 HALVO_FIELD(_spheraFillEffect, "_spheraFillEffect"), HALVO_FIELD(_fillTime, "_fillTime"),
                 HALVO_FIELD(_clearTime, "_clearTime"), HALVO_FIELD(_alertText, "_alertText"),
                 HALVO_FIELD(_alertTarnsform, "_alertTarnsform"), HALVO_FIELD(_idleSound, "_idleSound"),
                 HALVO_FIELD(_explosionSound, "_explosionSound"), HALVO_FIELD(_itemSpawnSound, "_itemSpawnSound"),
                 HALVO_FIELD(_cullingRenderer, "_cullingRenderer"), HALVO_FIELD(_playerInTrigger, "_playerInTrigger"),
                 HALVO_FIELD(_closeEnemies, "_closeEnemies"), HALVO_FIELD(_state, "_state"),
                 HALVO_FIELD(_fillT, "_fillT"))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsEnemyNear() const;
    void StartAlert();
    void CancelAlert();
    void StartFill();
    void StopFill();
    void Explode();
    Engine::Routine SpawnReward();
    void CrossFade(const std::string& clip, float fadeLength = 0.3f);
    void SetFillZoneColor(Engine::Color color);
    void ShowFillEffect(bool show);
    void ReleaseIdleSound();

    Engine::ObjectRef<Reward> _reward;
    Engine::ObjectRef<Engine::Animation::Animation> _animation;
    std::string _idle;
    std::string _fill;
    std::string _explosion;
    Engine::ObjectRef<Engine::Transform> _spheraEffect;
    Engine::Color _colorIdle{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _colorAlert{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _spheraProgress;
    float _rewardSpawnDelay = 0.5f;
    float _fillScale = 1.7f;
    Engine::ObjectRef<Engine::Transform> _spheraFillEffect;
    float _fillTime = 5.0f;
    float _clearTime = 1.0f;
    // A localisation term.
    std::string _alertText;
    Engine::ObjectRef<Engine::Transform> _alertTarnsform;
    std::shared_ptr<const Sound::SoundModel> _idleSound;
    std::shared_ptr<const Sound::SoundModel> _explosionSound;
    std::shared_ptr<const Sound::SoundModel> _itemSpawnSound;
    Engine::ObjectRef<Engine::Render::Renderer> _cullingRenderer;
    bool _playerInTrigger = false;
    std::vector<Engine::ObjectRef<Units::HealthController>> _closeEnemies;
    RewardObjectState _state = RewardObjectState::Idle;
    float _fillT = 0.0f;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _fillZone;
    AlertAction _addAlertInfo;
    AlertAction _removeAlertInfo;
    std::vector<Engine::ObjectRef<Engine::Render::Renderer>> _renderers;
    Engine::ObjectRef<Engine::Audio::AudioSource> _idleAudioSource;
};

} // namespace Game::Level
