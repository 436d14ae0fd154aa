#pragma once

#include "platform/engine/Transform.h"
#include "platform/tween/Handle.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Making tweens. Each starts playing at once (the first frame step after the delay reads its start value),
// with the default ease, on scaled time, killed when it completes.
namespace Engine::Tween {

// Any value through a getter and a setter, from the value it has when it starts to `endValue`. The value type
// comes from `endValue` (write 1.0f for a float); others can be added through ValueTraits.
template <Tweenable T>
Handle To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
          T endValue, double duration) {
    auto tween = std::make_shared<Detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue);
    tween->duration = duration;
    return TweenManager::Add(std::move(tween));
}

// Alpha of anything with alpha() and SetAlpha(float): canvas groups, images, texts, sprites. An engine
// object is the tween's target, so its destruction kills the tween.
template <class T>
requires requires(T& target, float alpha) {
    { target.alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
}
Handle Fade(T& target, float endAlpha, double duration) {
    T* pointer = &target;
    Handle handle = To<float>([pointer] { return static_cast<float>(pointer->alpha()); },
                              [pointer](float alpha) { pointer->SetAlpha(alpha); }, endAlpha, duration);
    if constexpr (std::derived_from<T, Engine::Object>)
        handle.SetTarget(target);
    return handle;
}

// Transform shortcuts; the transform is the target.
Handle Move(Engine::Transform& transform, Engine::Vector3 endValue, double duration);
Handle LocalMove(Engine::Transform& transform, Engine::Vector3 endValue, double duration);
Handle LocalMoveX(Engine::Transform& transform, float endValue, double duration);
Handle LocalMoveY(Engine::Transform& transform, float endValue, double duration);
Handle Scale(Engine::Transform& transform, Engine::Vector3 endValue, double duration);
Handle Scale(Engine::Transform& transform, float endValue, double duration);
// Local rotation about the screen axis to `degrees`, the short way round (never more than half a turn).
Handle LocalRotateZ(Engine::Transform& transform, float degrees, double duration);
// Local position shaken by up to `strength` per axis, `vibrato` swings per second, each turned by up to
// `randomness` degrees from the opposite of the last; with fadeOut the swings shrink to nothing. Linear.
Handle ShakePosition(Engine::Transform& transform, double duration, Engine::Vector3 strength, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// The same swings handed to `apply` as offsets from the rest point, for a shake the caller scales or places.
Handle Shake(std::function<void(Engine::Vector3)> apply, double duration, Engine::Vector3 strength, int vibrato = 10,
             float randomness = 90.0f, bool fadeOut = true);

// A 2D Catmull-Rom path through `waypoints` (the first is the start), handed point by point to `setter`, at an even
// pace along the curve, with a linear ease. Speed-based, `durationOrSpeed` is units per second and the duration is
// the path's length over it; otherwise it is the duration. `resolution` samples per segment measure the length.
Handle Path2D(std::function<void(Engine::Vector2)> setter, std::vector<Engine::Vector2> waypoints,
              double durationOrSpeed, int resolution = 10, bool speedBased = false);

} // namespace Engine::Tween
