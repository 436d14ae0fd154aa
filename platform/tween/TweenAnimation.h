#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Tween {

// What an authored tween animates on its target object's transform.
enum class TweenAnimationKind { LocalMove, Move, Scale, LocalRotateZ };

// The authored values of a TweenAnimation.
struct TweenAnimationSettings {
    std::string id;
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    // Position or scale; for LocalRotateZ the degrees are endValue.z.
    Engine::Vector3 endValue;
    double duration = 1.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    int loops = 1; // -1 without end
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool unscaled = false;
};

// File form of the settings: an object of the members above by their names, enums as their numbers and endValue
// as [x, y, z]; members left out keep their values, a value of another type fails to read.
bool ReadJsonValue(const Runtime::Json& in, TweenAnimationSettings& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const TweenAnimationSettings& value);

// A tween authored on a scene object. Its tween is made when the component awakes (playing when autoPlay,
// else paused) and stays alive when complete, so it can be rewound and replayed; it is killed with the
// component. Changes of target, duration or delay apply once the tween is recreated.
class TweenAnimation : public Engine::Component {
public:
    explicit TweenAnimation(TweenAnimationSettings settings = {});

    const std::string& id() const { return _settings.id; }
    const TweenAnimationSettings& settings() const { return _settings; }
    // The object animated; its own object when none was set or the one set was destroyed.
    Engine::SceneObject& target() const;
    void SetTarget(Engine::SceneObject* target);
    void SetDuration(double seconds) { _settings.duration = seconds; }
    void SetDelay(double seconds) { _settings.delay = seconds; }
    // An authored curve in place of the ease.
    void SetCurve(EaseCurve curve) { _curve = std::move(curve); }

    Handle tween() const { return _tween; }
    // Makes the tween when it has none (paused unless autoPlay); returns it.
    Handle CreateTween();
    // Kills the current tween and makes it anew from the current values.
    Handle RecreateTween();

    void Play() { _tween.Play(); }
    void PlayBackwards() { _tween.PlayBackwards(); }
    void PlayForward() { _tween.PlayForward(); }
    void Pause() { _tween.Pause(); }
    void Restart(bool includeDelay = true) { _tween.Restart(includeDelay); }
    void Rewind(bool includeDelay = true) { _tween.Rewind(includeDelay); }
    void Complete() { _tween.Complete(); }
    void Kill() { _tween.Kill(); }

    // Raised at every completion of the tween.
    Engine::Signal<>& onComplete() { return _onComplete; }

    // The first, respectively every, tween animation with this id on the object (ordinal comparison).
    static TweenAnimation* FindById(const Engine::SceneObject& object, std::string_view id);
    static std::vector<TweenAnimation*> FindAllById(const Engine::SceneObject& object, std::string_view id);

    HALVO_FIELDS(TweenAnimation, HALVO_FIELD(_settings, "settings"), HALVO_FIELD(_target, "target"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Handle MakeTween(Engine::Transform& transform) const;

    TweenAnimationSettings _settings;
    EaseCurve _curve;
    Engine::ObjectRef<Engine::SceneObject> _target;
    Handle _tween;
    Engine::Signal<> _onComplete;
};

} // namespace Engine::Tween
