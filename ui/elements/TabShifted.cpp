/*
 * Widens a tab while it is selected, at once through SetSelect or with a tween through Select.
 * Both work from the size stored in Awake, not the current one, so an interrupted animation leaves
 * no drift. Both share _selected and drop a call that would not change it.
 */
#include "ui/elements/TabShifted.h"

#include "platform/tween/Tweens.h"

namespace UI::Elements {

void TabShifted::Awake() {
    if (auto* rect = _rect.Get())
        _startSize = rect->sizeDelta();
}

Engine::Vector2 TabShifted::SizeFor(bool select) const {
    // With a start width of 200 and a shift of 100, the width is 300 selected and 200 otherwise.
    return select ? Engine::Vector2{_startSize.x + _shift, _startSize.y} : _startSize;
}

void TabShifted::SetSelect(bool select) {
    if (select == _selected)
        return;
    _selected = select;
    // A tween still running would overwrite the width set below.
    _sizeTween.Kill();
    if (auto* rect = _rect.Get())
        rect->SetSizeDelta(SizeFor(select));
}

void TabShifted::Select(bool select) {
    if (select == _selected)
        return;
    _selected = select;
    if (select)
        if (auto* sound = _audioSourceWrapper.Get())
            sound->Play();
    // One width animation at a time: a newer one replaces it.
    _sizeTween.Kill();
    if (auto* rect = _rect.Get()) {
        // The rectangle may be destroyed while the tween runs, so both lambdas test this reference
        // on each call.
        Engine::ObjectRef<Engine::UI::RectTransform> target(rect);
        _sizeTween =
            Engine::Tween::To<Engine::Vector2>([target] { return target ? target->sizeDelta() : Engine::Vector2{}; },
                                               [target](Engine::Vector2 size) {
                                                   if (auto* live = target.Get())
                                                       live->SetSizeDelta(size);
                                               },
                                               SizeFor(select), _shiftTime)
                .SetSnapping(true)
                .SetTarget(*rect);
    }
    if (select)
        _selectedEvent.Invoke();
    else
        _unselectEvent.Invoke();
}

} // namespace UI::Elements
