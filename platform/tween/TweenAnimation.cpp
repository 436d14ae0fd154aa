/*
 * Turns settings stored in a file into a live tween owned by a component. ReadJsonValue and
 * WriteJsonValue share EachSetting, so both use the same keys. Awake calls CreateTween, which
 * builds the tween for the configured kind, applies the settings and keeps the handle in _tween.
 * That handle is reused until RecreateTween or OnDestroy kills it.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Json.h"
#include "platform/tween/Tweens.h"

namespace Engine::Tween {

namespace {

// Each member of the settings with its name in files.
template <class Settings, class Visit> bool EachSetting(Settings& settings, Visit visit) {
    // The chain stops at the first visit that returns false, so a visitor must return true to
    // reach the remaining members. A new setting needs an entry here to be read and written.
    return visit("id", settings.id) && visit("kind", settings.kind) && visit("endValue", settings.endValue) &&
           visit("duration", settings.duration) && visit("delay", settings.delay) && visit("ease", settings.ease) &&
           visit("loops", settings.loops) && visit("loopType", settings.loopType) &&
           visit("autoPlay", settings.autoPlay) && visit("unscaled", settings.unscaled);
}

} // namespace

bool ReadJsonValue(const Runtime::Json& in, TweenAnimationSettings& value, std::string& error) {
    if (!in.is_object()) {
        error = std::string("expected an object of tween settings, got ") + in.type_name();
        return false;
    }
    // Works on a copy, so an error halfway leaves `value` untouched. Keys absent from the object
    // keep the value they had.
    TweenAnimationSettings read = value;
    const bool ok = EachSetting(read, [&](const char* key, auto& member) {
        const auto found = in.find(key);
        if (found == in.end() || Runtime::ReadValue(*found, member, error))
            return true;
        // Puts the key in front, so the message tells which setting was refused.
        error = std::string(key) + ": " + error;
        return false;
    });
    if (ok)
        value = std::move(read);
    return ok;
}

void WriteJsonValue(Runtime::Json& out, const TweenAnimationSettings& value) {
    out = Runtime::Json::object();
    EachSetting(value, [&](const char* key, const auto& member) {
        Runtime::WriteValue(out[key], member);
        return true;
    });
}

TweenAnimation::TweenAnimation(TweenAnimationSettings settings)
    : _settings(std::move(settings)) {}

Engine::SceneObject& TweenAnimation::target() const {
    auto* target = _target.Get();
    return target ? *target : sceneObject();
}

void TweenAnimation::SetTarget(Engine::SceneObject* target) {
    // An existing tween keeps its old target; call RecreateTween to apply the new one.
    _target = target;
}

Handle TweenAnimation::CreateTween() {
    // Auto-kill is off below, so a completed tween is still active and is returned here too.
    // Changed settings take effect only through RecreateTween.
    if (_tween.IsActive())
        return _tween;
    _tween = MakeTween(target().transform());
    // This takes the single on-complete slot: calling OnComplete on the returned handle replaces
    // it and stops _onComplete from being emitted. Use SubscribeComplete to add a listener. The
    // callback holds an object reference instead of `this`, so it does nothing once the component
    // is gone.
    _tween.SetId(_settings.id)
        .SetDelay(_settings.delay)
        .SetLoops(_settings.loops, _settings.loopType)
        .SetUpdate(_settings.unscaled)
        .SetAutoKill(false)
        .OnComplete([self = Engine::ObjectRef<TweenAnimation>(this)] {
            if (auto* animation = self.Get())
                animation->_onComplete.Emit();
        });
    // An authored curve wins over the ease from the settings.
    if (_curve)
        _tween.SetEase(_curve);
    else
        _tween.SetEase(_settings.ease);
    if (!_settings.autoPlay)
        _tween.Pause();
    return _tween;
}

Handle TweenAnimation::RecreateTween() {
    // Kills without completing, so the tween does not jump to its end value first. Clearing the
    // handle makes CreateTween build a new one.
    _tween.Kill();
    _tween = Handle();
    return CreateTween();
}

// Returns the first match in component order; ids may repeat, which FindAllById covers.
TweenAnimation* TweenAnimation::FindById(const Engine::SceneObject& object, std::string_view id) {
    for (auto* animation : object.GetComponents<TweenAnimation>())
        if (animation->id() == id)
            return animation;
    return nullptr;
}

std::vector<TweenAnimation*> TweenAnimation::FindAllById(const Engine::SceneObject& object, std::string_view id) {
    std::vector<TweenAnimation*> found;
    for (auto* animation : object.GetComponents<TweenAnimation>())
        if (animation->id() == id)
            found.push_back(animation);
    return found;
}

void TweenAnimation::Awake() {
    // Runs even without autoPlay; the tween is then created paused, ready to be played.
    CreateTween();
}

void TweenAnimation::OnDestroy() {
    // The target can be another object that outlives this component, so losing the target cannot
    // be relied on to end the tween.
    _tween.Kill();
}

Handle TweenAnimation::MakeTween(Engine::Transform& transform) const {
    const auto end = _settings.endValue;
    const double duration = _settings.duration;
    switch (_settings.kind) {
    case TweenAnimationKind::Move:
        return Move(transform, end, duration);
    case TweenAnimationKind::Scale:
        return Scale(transform, end, duration);
    case TweenAnimationKind::LocalRotateZ:
        // Only z of the end value is used, as the angle.
        return LocalRotateZ(transform, end.z, duration);
    case TweenAnimationKind::LocalMove:
        break;
    }
    // LocalMove is handled here, after the switch, so a kind outside the enum also ends up as a
    // local move.
    return LocalMove(transform, end, duration);
}

} // namespace Engine::Tween
