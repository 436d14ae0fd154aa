#pragma once

#include <functional>

namespace Engine::Tween {

// Easing of a tween's progress. Every ease maps 0 to 0 and 1 to 1 exactly, so a tween ends on its end value.
enum class Ease { Linear, OutQuad, InCubic, InOutCubic, InOutSine, InExpo, OutExpo };

// The ease of a tween that sets none: a quick start that slows into the end value.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// An authored curve over progress 0..1 (an animation curve); used in place of the enum when set.
using EaseCurve = std::function<float(float)>;

// Progress t (clamped to 0..1) through the ease.
double Evaluate(Ease ease, double t);

} // namespace Engine::Tween
