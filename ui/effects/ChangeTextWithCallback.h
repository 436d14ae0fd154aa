#pragma once

#include "ui/effects/ColorType.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Effects {

// A text that flashes with the shared burst and its sound when its value changes. With a base text, PlayEffect
// shows the flashing text over the base one for the length of a burst.
class ChangeTextWithCallback : public Engine::Component {
public:
    ColorType colorType = ColorType::Blue;

    // Sets the text. With `enable`, once a text was set before and the new one differs, the burst and the sound
    // play first; so the first call after creation only sets the text.
    void SetText(const std::string& text, bool enable);
    // Flashes the base text's value for the length of a burst (the default length when there is no shared burst);
    // returns at once.
    void PlayEffect();

    // Editor values.
    void SetPlayParticleEffect(bool playParticleEffect) { _playParticleEffect = playParticleEffect; }
    void SetTexts(Engine::UI::Text* text, Engine::UI::Text* baseText) {
        _text = text;
        _baseText = baseText;
    }

    HALVO_FIELDS(ChangeTextWithCallback, HALVO_FIELD(_playParticleEffect, "_playParticleEffect"),
                 HALVO_FIELD(_baseText, "_baseText"), HALVO_FIELD(_text, "_text"), HALVO_FIELD(_enable, "_enable"),
                 HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"))

protected:
    void Start() override;

private:
    Engine::Routine ShowOverBase(float seconds);

    bool _playParticleEffect = true;
    Engine::ObjectRef<Engine::UI::Text> _baseText;
    Engine::ObjectRef<Engine::UI::Text> _text;
    bool _enable = false;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
};

} // namespace UI::Effects
