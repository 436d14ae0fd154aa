/*
 * Evaluates a colour setting by its mode and maps the four modes to JSON shapes. Reading tells the
 * modes apart by shape alone: an object is one gradient, a two-element array of arrays or of
 * objects is a pair, and anything else is tried as a single colour. Writing switches on the mode
 * and puts the minimum of a pair first, the order that reading expects.
 */
#include "platform/render/MinMaxGradient.h"

#include "platform/engine/ColorJson.h"
#include "platform/runtime/Json.h"

namespace Engine::Render {

namespace {
// `t` is not clamped: between 0.2 and 0.6, a `t` of 0.5 gives 0.4 and one of 1.5 gives 0.8.
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Looks inside the array because a single colour is an array as well: [[1, 0, 0, 1], [0, 0, 1, 1]]
// is a pair, [1, 0, 0, 1] is not. One array beside one object is no pair either and falls through
// to the colour reading.
bool IsPair(const Runtime::Json& in) {
    return in.is_array() && in.size() == 2 &&
           ((in[0].is_array() && in[1].is_array()) || (in[0].is_object() && in[1].is_object()));
}

} // namespace

Engine::Color MinMaxGradient::Evaluate(float time, float lerp) const {
    switch (mode) {
    case Mode::Color:
        return colorMax;
    case Mode::Gradient:
        return gradientMax.Evaluate(time);
    case Mode::TwoColors:
        return Lerp(colorMin, colorMax, lerp);
    case Mode::TwoGradients:
        return Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    }
    // Reached only if `mode` holds a value outside the enum.
    return colorMax;
}

bool ReadJsonValue(const Runtime::Json& in, MinMaxGradient& value, std::string& error) {
    // Works on a copy that replaces `value` only at the end, so a failure in the second half of a
    // pair does not leave the first half applied. Fields that the new mode does not use keep their
    // old values.
    MinMaxGradient read = value;
    if (in.is_object()) {
        read.mode = MinMaxGradient::Mode::Gradient;
        if (!ReadJsonValue(in, read.gradientMax, error))
            return false;
        // Fills both ends, so the minimum does not keep an older gradient.
        read.gradientMin = read.gradientMax;
    } else if (IsPair(in)) {
        const bool colors = in[0].is_array();
        read.mode = colors ? MinMaxGradient::Mode::TwoColors : MinMaxGradient::Mode::TwoGradients;
        for (std::size_t i = 0; i < 2; ++i) {
            const bool ok = colors ? ReadJsonValue(in[i], i == 0 ? read.colorMin : read.colorMax, error)
                                   : ReadJsonValue(in[i], i == 0 ? read.gradientMin : read.gradientMax, error);
            if (!ok) {
                // The index tells which end failed: [0] is the minimum, [1] the maximum.
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
        }
    } else {
        read.mode = MinMaxGradient::Mode::Color;
        if (!ReadJsonValue(in, read.colorMax, error)) {
            error = "expected a colour [r, g, b, a], a gradient or a pair [min, max] of either; " + error;
            return false;
        }
        read.colorMin = read.colorMax;
    }
    value = std::move(read);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const MinMaxGradient& value) {
    switch (value.mode) {
    case MinMaxGradient::Mode::Color:
        WriteJsonValue(out, value.colorMax);
        return;
    case MinMaxGradient::Mode::Gradient:
        WriteJsonValue(out, value.gradientMax);
        return;
    case MinMaxGradient::Mode::TwoColors:
        out = Runtime::Json::array();
        WriteJsonValue(out.emplace_back(), value.colorMin);
        WriteJsonValue(out.emplace_back(), value.colorMax);
        return;
    case MinMaxGradient::Mode::TwoGradients:
        out = Runtime::Json::array();
        WriteJsonValue(out.emplace_back(), value.gradientMin);
        WriteJsonValue(out.emplace_back(), value.gradientMax);
        return;
    }
}

} // namespace Engine::Render
