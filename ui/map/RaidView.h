/*
 * Keeps what one raid site's world effect needs: handles to its scene objects, colours, timing
 * ranges and a single slot for a delayed action. The setters and the field list take in the
 * references, and SetData takes in the raid's state and record. The slot is the pair _coroutine
 * and _coroutineAction, and the stored action alone decides whether something counts as pending.
 * RaidViewController passes one such view to its sites as their template.
 */
#pragma once

#include "data/views/RaidMissionsInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace UI::Map {

// The world effect of one raid site: grade marks, hero colour, idle glow, small random animations, and the
// appear and vanish effects of a set that starts or ends.
class RaidView : public Engine::Component {
public:
    void Activate();
    void SetData(::Metagame::RaidState state, const ::Metagame::RaidMissionInfo& radeMissionInfo);
    void SetColor(int indexColor);
    void Play();
    void Stop();
    // Finishes a pending appear or vanish at once.
    void ForceStopCoroutine();
    // Forgets the pending routine and its action without running it.
    void ClearCoroutineInfo();

    // Reads the stored action, not the coroutine handle: an empty std::function converts to false.
    // Code that ends a routine therefore has to empty the action too, or the view still reports
    // one as pending.
    bool hasPendingRoutine() const { return static_cast<bool>(_coroutineAction); }
    void SetBase(Engine::Transform* base) { _base = base; }
    void SetFades(Engine::Render::ParticleSystem* fadeOut, Engine::Render::ParticleSystem* fadeIn);
    void SetIdleEffects(std::vector<Engine::Transform*> idleEffects);
    void SetGrades(std::vector<Engine::Transform*> grades);
    void SetColors(std::vector<Engine::Color> colors, std::vector<Engine::Render::ParticleSystem*> systems,
                   Engine::Render::SpriteRenderer* glow);

    // The quoted names repeat the members letter for letter, odd spelling included, so rename both
    // with care. _particlSystems, _coroutine and _coroutineAction are left out because they are
    // run-time state.
    HALVO_FIELDS(RaidView, HALVO_FIELD(_base, "_base"), HALVO_FIELD(_fadeOut, "_fadeOut"),
                 HALVO_FIELD(_fadeIn, "_fadeIn"), HALVO_FIELD(_idleEffects, "_idleEffects"),
                 HALVO_FIELD(_grades, "_grades"), HALVO_FIELD(_color, "_color"),
                 HALVO_FIELD(_particlSystemsStartColor, "_particlSystemsStartColor"), HALVO_FIELD(_glow, "_glow"),
                 HALVO_FIELD(_animationRot, "_animationRot"), HALVO_FIELD(_animationUpDown, "_animationUpDown"),
                 HALVO_FIELD(_durationAnimationMin, "_durationAnimationMin"),
                 HALVO_FIELD(_durationAnimationMax, "_durationAnimationMax"),
                 HALVO_FIELD(_delayAnimationMin, "_delayAnimationMin"),
                 HALVO_FIELD(_delayAnimationMax, "_delayAnimationMax"))

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBase(bool shown);
    void RestartAnimation(Engine::Tween::TweenAnimation* animation);
    // Takes the action by value, so it can outlive the caller's statement; whatever it captures
    // must stay valid until it is run or dropped.
    void StartPending(std::function<void()> action);
    Engine::Routine WaitAndRun();

    Engine::ObjectRef<Engine::Transform> _base;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _fadeOut;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _fadeIn;
    std::vector<Engine::ObjectRef<Engine::Transform>> _idleEffects;
    std::vector<Engine::ObjectRef<Engine::Transform>> _grades;
    std::vector<Engine::Color> _color;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _particlSystemsStartColor;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _glow;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _animationRot;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _animationUpDown;
    // Two pairs of bounds: with these defaults a duration lies between 2 and 4 and a delay between
    // 0 and 2. Keep each minimum at or below its maximum when changing one.
    float _durationAnimationMin = 2.0f;
    float _durationAnimationMax = 4.0f;
    float _delayAnimationMin = 0.0f;
    float _delayAnimationMax = 2.0f;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _particlSystems;
    // One constant for all views; it is not a listed field, so it cannot be tuned per object as
    // the ranges above can.
    static constexpr double _waiter = 0.4; // seconds of real time
    Engine::Coroutine _coroutine;
    std::function<void()> _coroutineAction;
};

} // namespace UI::Map
