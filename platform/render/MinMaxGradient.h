#pragma once

#include "platform/engine/Color.h"
#include "platform/render/Gradient.h"
#include "platform/runtime/JsonFwd.h"

#include <string>

namespace Engine::Render {

// A particle colour setting: one colour, one gradient, or a pick between two colours or two gradients.
// color() and gradient() are the upper value of a pair (colorMax, gradientMax).
struct MinMaxGradient {
    enum class Mode { Color, Gradient, TwoColors, TwoGradients };

    MinMaxGradient() = default;
    MinMaxGradient(Engine::Color color) // implicit: a colour is a constant colour setting
        : colorMin(color)
        , colorMax(color) {}
    MinMaxGradient(Engine::Render::Gradient gradient)
        : mode(Mode::Gradient)
        , gradientMin(gradient)
        , gradientMax(gradient) {}
    MinMaxGradient(Engine::Color min, Engine::Color max)
        : mode(Mode::TwoColors)
        , colorMin(min)
        , colorMax(max) {}
    MinMaxGradient(Engine::Render::Gradient min, Engine::Render::Gradient max)
        : mode(Mode::TwoGradients)
        , gradientMin(std::move(min))
        , gradientMax(std::move(max)) {}

    Engine::Color color() const { return colorMax; }
    const Engine::Render::Gradient& gradient() const { return gradientMax; }

    // `time` 0..1 along the gradients; `lerp` 0..1 picks between a pair.
    Engine::Color Evaluate(float time, float lerp) const;

    Mode mode = Mode::Color;
    Engine::Color colorMin{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color colorMax{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Render::Gradient gradientMin;
    Engine::Render::Gradient gradientMax;
};

// File form of MinMaxGradient fields in HALVO_FIELDS: a colour [r, g, b, a] (Color), a gradient object (Gradient,
// see Gradient.h), or a pair [min, max] of two colours (TwoColors) or two gradients (TwoGradients). Anything else
// fails to read and leaves the value as it was.
bool ReadJsonValue(const Runtime::Json& in, MinMaxGradient& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const MinMaxGradient& value);

} // namespace Engine::Render
