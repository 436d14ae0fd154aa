#include "platform/render/MinMaxGradient.h"

namespace Engine::Render {

namespace {
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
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
    return colorMax;
}

} // namespace Engine::Render
