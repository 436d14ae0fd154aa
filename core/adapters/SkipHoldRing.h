#pragma once

#include "platform/tween/Handle.h"

#include <functional>

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Halvo::Core {

// The hold-to-skip control of a video, over its owner's parts and tweens: holding fills the ring at `fillSpeed` a
// second and calls `full` when it is full; letting go empties it at `emptySpeed` a second, then fades the control
// out. Tweens run on real time. Any part may be missing.
struct SkipHoldRing {
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* ring = nullptr;
    float fadeoutTime = 0.3f;
    float fillSpeed = 0.2f;
    float emptySpeed = 0.5f;
    Engine::Tween::Handle& fadeTween;
    Engine::Tween::Handle& fillTween;

    // The button's press and release, through an event trigger on its object.
    void BindButton(std::function<void()> down, std::function<void()> up) const;
    void Press(std::function<void()> full) const;
    void Release() const;
    // Fades the control out and locks its button.
    void End() const;
    void PauseTweens() const;
    // At once when `duration` is not positive.
    void Fade(float alpha, double duration) const;
    float alpha() const;
    float fill() const;
};

} // namespace Halvo::Core
