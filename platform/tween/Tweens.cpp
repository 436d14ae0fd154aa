/*
 * Builds the ready-made tweens: each function creates a core object, sets its duration and hands
 * it to TweenManager::Add, which returns the handle. The transform shortcuts differ only in the
 * getter, setter and end value they pass to OnTransform, while shakes and paths use cores of their
 * own.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/PathTween.h"
#include "platform/tween/ShakeTween.h"

#include <cmath>

namespace Engine::Tween {

namespace {

// Common part of the transform shortcuts. T is named by the caller because it cannot be deduced
// from lambdas; `prepare` may be left empty and is used here only by the rotation.
template <class T>
Handle OnTransform(Engine::Transform& transform, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                   double duration, typename Detail::ValueTween<T>::Prepare prepare = {}) {
    auto tween =
        std::make_shared<Detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue, std::move(prepare));
    tween->duration = duration;
    // The getter and setter hold a bare pointer to the transform. With it as target, a step finds
    // it destroyed and kills the tween before either is called.
    tween->SetTarget(transform);
    return TweenManager::Add(std::move(tween));
}

} // namespace

Handle Move(Engine::Transform& transform, Engine::Vector3 endValue, double duration) {
    auto* t = &transform;
    return OnTransform<Engine::Vector3>(
        transform, [t] { return t->position(); }, [t](Engine::Vector3 v) { t->SetPosition(v); }, endValue, duration);
}

Handle LocalMove(Engine::Transform& transform, Engine::Vector3 endValue, double duration) {
    auto* t = &transform;
    return OnTransform<Engine::Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Engine::Vector3 v) { t->SetLocalPosition(v); }, endValue,
        duration);
}

Handle LocalMoveX(Engine::Transform& transform, float endValue, double duration) {
    auto* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->localPosition().x; },
        [t](float x) {
            // The other axes are read afresh at each step, so a tween on Y or a direct change to Y
            // or Z can run alongside without being overwritten by old values.
            auto p = t->localPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        endValue, duration);
}

Handle LocalMoveY(Engine::Transform& transform, float endValue, double duration) {
    auto* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->localPosition().y; },
        [t](float y) {
            // Only Y is replaced, which lets this run together with LocalMoveX on the same
            // transform.
            auto p = t->localPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        endValue, duration);
}

Handle Scale(Engine::Transform& transform, Engine::Vector3 endValue, double duration) {
    auto* t = &transform;
    return OnTransform<Engine::Vector3>(
        transform, [t] { return t->localScale(); }, [t](Engine::Vector3 v) { t->SetLocalScale(v); }, endValue,
        duration);
}

Handle Scale(Engine::Transform& transform, float endValue, double duration) {
    // Uniform scale: all three axes head for the same value, each from its own start.
    return Scale(transform, Engine::Vector3{endValue, endValue, endValue}, duration);
}

Handle LocalRotateZ(Engine::Transform& transform, float degrees, double duration) {
    auto* t = &transform;
    // Replaces the end angle by the equivalent one nearest the start. From 350 to 10 the
    // difference is -340, the remainder 20 and the new end 370, so it turns 20 degrees forward;
    // from 0 to 270 it ends at -90. The result may therefore lie outside 0 to 360.
    auto shortestWay = [](float start, float end) {
        float turn = std::remainder(end - start, 360.0f); // in [-180, 180]
        return start + turn;
    };
    return OnTransform<float>(
        transform, [t] { return t->localEulerAngles().z; },
        [t](float z) {
            // X and Y keep the angles they have at this step; only Z is driven.
            auto angles = t->localEulerAngles();
            t->SetLocalEulerAngles({angles.x, angles.y, z});
        },
        degrees, duration, shortestWay);
}

Handle ShakePosition(Engine::Transform& transform, double duration, Engine::Vector3 strength, int vibrato,
                     float randomness, bool snapping, bool fadeOut) {
    // The core receives the transform itself instead of a getter and setter, so this does not go
    // through OnTransform.
    auto tween = std::make_shared<Detail::ShakeTween>(transform, strength, vibrato, randomness, fadeOut);
    tween->duration = duration;
    tween->snapping = snapping;
    return TweenManager::Add(std::move(tween));
}

Handle Shake(std::function<void(Engine::Vector3)> apply, double duration, Engine::Vector3 strength, int vibrato,
             float randomness, bool fadeOut) {
    // Offsets go to `apply` and no transform is involved, so where they are added is up to the
    // caller.
    auto tween = std::make_shared<Detail::ShakeTween>(std::move(apply), strength, vibrato, randomness, fadeOut);
    tween->duration = duration;
    return TweenManager::Add(std::move(tween));
}

Handle Path2D(std::function<void(Engine::Vector2)> setter, std::vector<Engine::Vector2> waypoints,
              double durationOrSpeed, int resolution, bool speedBased) {
    // The core has to exist before the duration is set, because a speed needs the length it
    // measures. A path 12 units long at speed 4 takes 3 seconds; a speed of zero or less gives
    // duration 0 instead of a division by zero, and the tween then finishes on its first step
    // after any delay.
    auto tween = std::make_shared<Detail::PathTween>(std::move(setter), std::move(waypoints), resolution);
    if (speedBased)
        tween->duration = durationOrSpeed > 0.0 ? static_cast<double>(tween->length()) / durationOrSpeed : 0.0;
    else
        tween->duration = durationOrSpeed;
    return TweenManager::Add(std::move(tween));
}

} // namespace Engine::Tween
