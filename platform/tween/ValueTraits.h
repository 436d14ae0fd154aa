#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <cmath>
#include <concepts>

namespace Engine::Tween {

// How a tweened value type interpolates and snaps to whole units. Specialise it to tween another type
// (a colour, say) through Engine::Tween::To. Lerp must return `a` at t = 0 and `b` at t = 1 exactly.
template <class T> struct ValueTraits;

template <> struct ValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
    static float Snap(float v) { return std::round(v); }
};

template <> struct ValueTraits<Engine::Vector2> {
    static Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
        return {ValueTraits<float>::Lerp(a.x, b.x, t), ValueTraits<float>::Lerp(a.y, b.y, t)};
    }
    static Engine::Vector2 Snap(Engine::Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <> struct ValueTraits<Engine::Vector3> {
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
        return {ValueTraits<float>::Lerp(a.x, b.x, t), ValueTraits<float>::Lerp(a.y, b.y, t),
                ValueTraits<float>::Lerp(a.z, b.z, t)};
    }
    static Engine::Vector3 Snap(Engine::Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <> struct ValueTraits<Engine::Color> {
    static Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
        return {ValueTraits<float>::Lerp(a.r, b.r, t), ValueTraits<float>::Lerp(a.g, b.g, t),
                ValueTraits<float>::Lerp(a.b, b.b, t), ValueTraits<float>::Lerp(a.a, b.a, t)};
    }
    // Channels are fractions: nothing to snap.
    static Engine::Color Snap(Engine::Color c) { return c; }
};

template <class T>
concept Tweenable = requires(T a, T b, float t) {
    { ValueTraits<T>::Lerp(a, b, t) } -> std::same_as<T>;
    { ValueTraits<T>::Snap(a) } -> std::same_as<T>;
};

} // namespace Engine::Tween
