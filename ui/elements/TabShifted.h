#pragma once

#include "ui/elements/BaseTabElement.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace UI::Elements {

// A tab that grows its width by the shift while selected, from the size its rectangle had when it was created.
class TabShifted : public BaseTabElement {
public:
    using BaseTabElement::Select;

    // The width at once; no sound, no events.
    void SetSelect(bool select) override;
    // The width animated on game time, snapped to whole units, with the sound and the event as it starts.
    void Select(bool select) override;

    bool selected() const { return _selected; }
    Engine::UI::UIEvent<>& selectedEvent() { return _selectedEvent; }
    Engine::UI::UIEvent<>& unselectEvent() { return _unselectEvent; }

    // Editor values, read when the tab is created.
    void SetRect(Engine::UI::RectTransform* rect) { _rect = rect; }
    void SetShift(float shift, float shiftTime) {
        _shift = shift;
        _shiftTime = shiftTime;
    }
    void SetAudioSourceWrapper(UI::Metagame::Windows::MainWindow::IAudioSourceWrapper* audio) {
        _audioSourceWrapper = audio;
    }

    HALVO_FIELDS(TabShifted, HALVO_FIELD(_rect, "_rect"), HALVO_FIELD(_shift, "_shift"),
                 HALVO_FIELD(_shiftTime, "_shiftTime"), HALVO_FIELD(_audioSourceWrapper, "_audioSourceWrapper"),
                 HALVO_FIELD(_selectedEvent, "_selectedEvent"), HALVO_FIELD(_unselectEvent, "_unselectEvent"))

protected:
    void Awake() override;

    Engine::ObjectRef<Engine::UI::RectTransform> _rect;
    float _shift = 100.0f;
    float _shiftTime = 0.2f;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IAudioSourceWrapper> _audioSourceWrapper;
    bool _selected = false;
    Engine::UI::UIEvent<> _selectedEvent;
    Engine::UI::UIEvent<> _unselectEvent;
    Engine::Vector2 _startSize{};

private:
    Engine::Vector2 SizeFor(bool select) const;
    Engine::Tween::Handle _sizeTween;
};

} // namespace UI::Elements
