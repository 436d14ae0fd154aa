#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace UI::Utils {

// A button with a radial fill that shows a cooldown after use: the fill fades in, runs from the start value to
// the end value, fades out, and the button can be pressed again.
class CooldownImageView : public Engine::Component {
public:
    virtual void Init();
    virtual void OnPushButton() {}
    // Disables the button and plays the cooldown; Reinit ends it.
    virtual void Activate();
    virtual void SetDuration(float duration) { _duration = duration; }
    virtual void Reinit();
    // Enabling is refused while the cooldown runs (fill strictly between the start and end values).
    virtual void SetInteractable(bool enable);

    // Editor values.
    void SetProgressImage(Engine::UI::Image* image) { _progressImage = image; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    void SetFillRange(float startValue, float endValue) {
        _startValue = startValue;
        _endValue = endValue;
    }

    HALVO_FIELDS(CooldownImageView, HALVO_FIELD(_progressImage, "_progressImage"), HALVO_FIELD(_button, "_button"),
                 HALVO_FIELD(_duration, "_duration"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_startValue, "_startValue"), HALVO_FIELD(_endValue, "_endValue"))

protected:
    void Start() override;
    void OnDestroy() override;

    Engine::UI::Image* progressImage() const;
    Engine::UI::Button* button() const;

    Engine::ObjectRef<Engine::UI::Image> _progressImage;
    Engine::ObjectRef<Engine::UI::Button> _button;
    float _duration = 20.0f;
    float _fadeTime = 0.5f;
    float _startValue = 0.0f;
    float _endValue = 1.0f;

private:
    void Fill();
    void PreReinit();

    // The step of the cooldown playing now; killed with the view, whose callbacks the tweens hold.
    Engine::Tween::Handle _tween;
};

} // namespace UI::Utils
