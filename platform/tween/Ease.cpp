/*
 * Maps linear progress to eased progress with one closed formula per curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine::Tween {

double Evaluate(Ease ease, double t) {
    // The ends return early because some formulas miss them: InExpo at 0 would give 2^-10, about
    // 0.001, and OutExpo at 1 about 0.999.
    if (t <= 0.0)
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::InOutCubic:
        return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(2.0 - 2.0 * t, 3.0) / 2.0;
    case Ease::InOutSine:
        return (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
    case Ease::InExpo:
        return std::pow(2.0, 10.0 * (t - 1.0));
    case Ease::OutExpo:
        return 1.0 - std::pow(2.0, -10.0 * t);
    }
    return t;
}

} // namespace Engine::Tween
