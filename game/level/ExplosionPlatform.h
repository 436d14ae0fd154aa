/*
 * Declares a breakable platform that is at once an engine component, a receiver of trigger enter
 * and exit calls, and an object with its own minimap marker. Settings and object references sit in
 * the field table, so data can fill them; the timer, flags, tween handles and recorded piece poses
 * stay out of it and exist only at run time. Other code can read the timer, the shake scale and
 * the flags through getters, and can reach the destroy and repair events to listen to them.
 */
#pragma once

#include "game/level/PartInfo.h"
#include "game/shared/IMinimapObject.h"
#include "game/sources/utilites/GameSlider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Platforms {

// A designer's label; the platform does not read it.
enum class PlatformType : std::int32_t { Big = 0, Little = 1 };
HALVO_ENUM(PlatformType, Big, Little)

// A platform that crumbles under the hero. Standing on it charges it (the bar fills and the shake grows); leaving
// lets the charge drain after `_recoveryDelay`. Fully charged it breaks: its pieces fly and fade, then it comes back
// as a half-transparent ghost for `_respawnTime` (held while someone stands in it), then whole.
class ExplosionPlatform : public Engine::Component,
                          public Engine::Physics2D::ITriggerReceiver2D,
                          public UI::Elements::IMinimapObject {
public:
    // Charge time left, seconds.
    float GetFillTime() const { return _timerCharge - _timer; }
    // Fades every platform renderer to `alpha` over `_fadeTime`.
    void SetAlphaPlatform(float alpha);
    void Explosion();
    // Returns a Routine, the coroutine type PlatformMover passes to StartCoroutine, so its work
    // can be spread over several frames.
    Engine::Routine PreExplosionAnimation();
    Engine::Routine PauseExplosionAnimation();

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    Engine::Transform* GetTransform() override;
    // Constant, unlike LevelFinish and Reward, whose answer changes with their state: the marker
    // type stays Platform even while the platform is broken.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override { return UI::Elements::OnMapObjectViewType::Platform; }
    float GetScaleX() override { return 1.0f; }
    std::shared_ptr<Engine::Render::Sprite> GetCustomSprite() override { return nullptr; }

    float timer() const { return _timer; }
    float shakeScale() const { return _scale; }
    bool exploded() const { return _explosion; }
    bool respawnPaused() const { return _respawnPause; }
    // Refers to the platform's own vector, so the result must not be kept beyond the platform's
    // life.
    const std::vector<PartInfo>& partInfos() const { return _partInfos; }
    // Non-const, so that listeners can be attached from outside.
    Engine::UI::UIEvent<>& destroyPlatformEvent() { return _destroyPlatformEvent; }
    Engine::UI::UIEvent<>& repairPlatformEvent() { return _repairPlatformEvent; }

    // The quoted strings are the names used in data, so renaming a member must leave its string as
    // it is. A new setting needs an entry here, while run-time state such as `_timer` or
    // `_explosion` is left out on purpose of keeping loaded data to settings.
    HALVO_FIELDS(ExplosionPlatform, HALVO_FIELD(_shakeTransform, "_shakeTransform"),
                 HALVO_FIELD(_platformType, "_platformType"), HALVO_FIELD(_iconTransform, "_iconTransform"),
                 HALVO_FIELD(_timerCharge, "_timerCharge"), HALVO_FIELD(_recoveryDelay, "_recoveryDelay"),
                 HALVO_FIELD(_reshowTime, "_reshowTime"), HALVO_FIELD(_respawnTime, "_respawnTime"),
                 HALVO_FIELD(_timeFadeGibs, "_timeFadeGibs"),
                 HALVO_FIELD(_descructibleColliders, "_descructibleColliders"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_parts, "_parts"), HALVO_FIELD(_forceDownDestruct, "_forceDownDestruct"),
                 HALVO_FIELD(_forceSideDestruct, "_forceSideDestruct"), HALVO_FIELD(_torque, "_torque"),
                 HALVO_FIELD(_symbolGlow, "_symbolGlow"), HALVO_FIELD(_baseShakeStrength, "_baseShakeStrength"),
                 HALVO_FIELD(_strengthUpKoef, "_strengthUpKoef"), HALVO_FIELD(_baseShakeVibrato, "_baseShakeVibrato"),
                 HALVO_FIELD(_baseShakeRandomless, "_baseShakeRandomless"), HALVO_FIELD(_progress, "_progress"),
                 HALVO_FIELD(_renderers, "_renderers"), HALVO_FIELD(_destroyPlatformEvent, "_destroyPlatformEvent"),
                 HALVO_FIELD(_repairPlatformEvent, "_repairPlatformEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Static, so it judges the collider alone and cannot depend on this platform's timer or flags.
    static bool Stands(const Engine::Physics2D::Collider2D& other);
    void StartShake(double duration);
    void StopShake();
    void FadePieces();
    void Repair();
    // Null when no bar is assigned, so the result needs a check before use.
    Assets::Sources::Game::Utilites::GameSlider* bar() const { return _progress.Get(); }

    Engine::ObjectRef<Engine::Transform> _shakeTransform;
    PlatformType _platformType = PlatformType::Big;
    Engine::ObjectRef<Engine::Transform> _iconTransform;
    // Seconds of standing needed for a full charge.
    float _timerCharge = 2.0f;
    // Longer than the charge time by default: a hero who charges for 1.5 s, leaves and returns 3 s
    // later finds the charge still at 1.5 s, with 0.5 s left before the break.
    float _recoveryDelay = 4.0f;
    float _reshowTime = 4.0f;
    float _respawnTime = 4.0f;
    float _timeFadeGibs = 4.0f;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _descructibleColliders;
    float _fadeTime = 0.3f;
    std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> _parts;
    float _forceDownDestruct = 400.0f;
    float _forceSideDestruct = 400.0f;
    float _torque = 10000.0f;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _symbolGlow;
    // Kept as a member so that a tween begun in one method can be reached from another.
    Engine::Tween::Handle _symbolAnimation;
    float _baseShakeStrength = 0.01f;
    float _strengthUpKoef = 2.0f;
    std::int32_t _baseShakeVibrato = 10;
    float _baseShakeRandomless = 90.0f;
    // Read from outside through shakeScale(); 1 is its value before any charge.
    float _scale = 1.0f;
    Engine::Tween::Handle _shakeTask;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _trigger;
    // Charge gathered so far, in seconds. GetFillTime() subtracts it from `_timerCharge` without
    // clamping: 0.5 here with the default 2 gives 1.5, and a value above `_timerCharge` would give
    // a negative result.
    float _timer = 0.0f;
    bool _explosion = false;
    bool _respawnPause = false;
    // Poses are copied by value, so a record keeps a piece's old place after the piece has flown
    // off.
    std::vector<PartInfo> _partInfos;
    Engine::ObjectRef<Assets::Sources::Game::Utilites::GameSlider> _progress;
    std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> _renderers;
    // Not in the field table, so unlike `_descructibleColliders` it cannot be assigned in data.
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
    Engine::UI::UIEvent<> _destroyPlatformEvent;
    Engine::UI::UIEvent<> _repairPlatformEvent;
    // Where the shaking part rests.
    Engine::Vector3 _shakeRest;
    // Set by the bar when the running charge fill completes.
    bool _chargeFilled = false;
};

} // namespace Game::Platforms
