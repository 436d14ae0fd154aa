/*
 * Blinks an image until stopped: a coroutine waits a random pause, starts the scale, fade and
 * rotation tweens together, waits for their duration and repeats. Stop ends that loop but makes no
 * call to tweens already started.
 */
#include "ui/effects/BlinkEffect.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

namespace UI::Effects {

void BlinkEffect::Start() {
    if (auto* image = _image.Get())
        _imageTransform = &image->transform();
}

void BlinkEffect::OnDestroy() {
    StopAllCoroutines();
}

void BlinkEffect::Stop() {
    StopAllCoroutines();
}

void BlinkEffect::Play() {
    // Without this a second Play would leave two loops blinking the same image.
    StopAllCoroutines();
    _coroutine = StartCoroutine(Blink(true));
}

Engine::Routine BlinkEffect::Blink(bool first) {
    // One routine loops where each blink would start the next: the same pauses, one handle.
    for (;; first = false) {
        // With timeouts of 2 and 5, the first blink comes after 0 to 5 seconds and later pauses
        // last 2 to 5.
        const float pause = Runtime::Random::Shared().Range(first ? 0.0f : _minTimeout, _maxTimeout);
        co_await Engine::WaitForSeconds{pause};
        Animate();
        // Waits for the tweens' length, so the next pause counts from the end of the blink.
        co_await Engine::WaitForSeconds{_duration};
    }
}

void BlinkEffect::Animate() {
    auto* image = _image.Get();
    if (image && !_imageTransform)
        _imageTransform = &image->transform(); // played before it started
    auto* imageTransform = _imageTransform.Get();
    if (!image || !imageTransform) {
        Runtime::Log::Error("BlinkEffect " + name() + ": no image to blink; set the image in the editor");
        return;
    }
    // The lambda holds its own copy of the curve, so the tweens don't read this component's field
    // while they run.
    Engine::AnimationCurve curve = _curv;
    auto eased = [curve](float t) { return curve.Evaluate(t); };

    // Scale, and rotation below, restart from rest, so a blink cut short by a new Play does not
    // shift the next one.
    imageTransform->SetLocalScale(Engine::Vector3::one());
    Engine::Tween::Scale(*imageTransform, _toScale, _duration).SetEase(eased);
    Engine::UI::Image* fading = image;
    Engine::Tween::To<float>([fading] { return fading->color().a; },
                             [fading](float alpha) { fading->SetColor(fading->color().WithAlpha(alpha)); }, 1.0f,
                             _duration)
        .SetEase(eased)
        .SetTarget(*image);

    imageTransform->SetLocalRotation(Engine::Quaternion::identity());
    Engine::Tween::LocalRotateZ(*imageTransform, _toRotation, _duration).SetEase(Engine::Tween::Ease::Linear);
}

} // namespace UI::Effects
