#pragma once

#include "core/utils/ColorExtension.h"

#include <concepts>

namespace Halvo::Core::GraphicsExtension {

// Anything tinted by one colour: a sprite renderer, a UI graphic.
template <class T>
concept Tinted = requires(T& tinted, Engine::Color color) {
    { tinted.color() } -> std::convertible_to<Engine::Color>;
    tinted.SetColor(color);
};

// The colour with alpha replaced, RGB kept.
template <Tinted T> void SetAlpha(T& tinted, float value) {
    tinted.SetColor(ColorExtension::WithAlpha(tinted.color(), value));
}

} // namespace Halvo::Core::GraphicsExtension
