#pragma once

#include "ui/effects/InWindowEffect.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace UI::Effects {

// A highlight that blinks at random pauses while its window is open: it grows, fades in and turns a little.
class BlinkEffect : public InWindowEffect {
public:
    // Stops blinking; a blink already animating finishes its tweens.
    void Stop() override;
    // Starts blinking anew; the first pause is drawn from zero.
    void Play() override;

    // Editor values.
    void SetImage(Engine::UI::Image* image) { _image = image; }
    void SetTimeouts(float minTimeout, float maxTimeout) {
        _minTimeout = minTimeout;
        _maxTimeout = maxTimeout;
    }
    void SetDuration(float duration) { _duration = duration; }
    void SetToScale(float toScale) { _toScale = toScale; }
    void SetToRotation(float degrees) { _toRotation = degrees; }
    void SetCurve(Engine::AnimationCurve curve) { _curv = std::move(curve); }

    HALVO_FIELDS(BlinkEffect, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_minTimeout, "_minTimeout"),
                 HALVO_FIELD(_maxTimeout, "_maxTimeout"), HALVO_FIELD(_duration, "_duration"),
                 HALVO_FIELD(_toScale, "_toScale"), HALVO_FIELD(_toRotation, "_toRotation"),
                 HALVO_FIELD(_curv, "_curv"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Blink(bool first);
    void Animate();

    Engine::ObjectRef<Engine::UI::Image> _image;
    float _minTimeout = 0.0f;
    float _maxTimeout = 0.0f;
    float _duration = 0.0f;
    float _toScale = 1.0f;
    float _toRotation = 0.0f;
    Engine::AnimationCurve _curv;
    Engine::ObjectRef<Engine::Transform> _imageTransform;
    Engine::Coroutine _coroutine;
};

} // namespace UI::Effects
