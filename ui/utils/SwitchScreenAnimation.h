#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/RectTransform.h"

namespace UI::Utils {

// Two panels side by side that slide to show one or the other; `turn` true shows the first, false the second.
// The window of the panel shown opens at once, the one switched away from closes when the slide ends.
class SwitchScreenAnimation : public Engine::Component {
public:
    void Switch(bool turn);
    // The end positions of a switch at once, without tweens, sound or closing.
    void SetSwitch(bool turn);

    // Editor values, read when the component starts.
    void SetElements(Engine::UI::RectTransform* first, Engine::UI::RectTransform* second) {
        _elementFirst = first;
        _elementSecond = second;
    }
    void SetSwitchTime(float seconds) { _switchTime = seconds; }
    void SetAudioSourceWrapper(UI::Metagame::Windows::MainWindow::IAudioSourceWrapper* sound) {
        _audioSourceWrapper = sound;
    }

    HALVO_FIELDS(SwitchScreenAnimation, HALVO_FIELD(_elementFirst, "_elementFirst"),
                 HALVO_FIELD(_elementSecond, "_elementSecond"), HALVO_FIELD(_switchTime, "_switchTime"),
                 HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"),
                 HALVO_FIELD(_firstBaseWindow, "_firstBaseWindow"), HALVO_FIELD(_secondBaseWindow, "_secondBaseWindow"))

protected:
    void Start() override;

private:
    Engine::Routine CloseAfterSwitch(bool turn);
    bool HasElements() const;

    Engine::ObjectRef<Engine::UI::RectTransform> _elementFirst;
    Engine::ObjectRef<Engine::UI::RectTransform> _elementSecond;
    float _switchTime = 0.4f;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _firstBaseWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _secondBaseWindow;
};

} // namespace UI::Utils
