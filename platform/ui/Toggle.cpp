/*
 * Switches a toggle on and off while keeping its graphic and its group in step. Clicks and both
 * setters go through Set, which settles the group's rules before it notifies listeners. Awake
 * reapplies the stored graphic and group through their setters.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    if (graphic)
        graphic->SetEnabled(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    _groupMembership.Reset();
    _group = group;
    if (group) {
        _groupMembership = group->RegisterToggleScoped(*this);
        if (_isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::Awake() {
    SetGraphic(_graphic.Get());
    SetGroup(_group.Get());
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActive() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* group = _group.Get();
    if (!value && _isOn && group && !group->allowSwitchOff() && group->ActiveToggles().size() <= 1)
        return;
    if (value == _isOn)
        return;
    // Stored before the group is told: the group then calls Set on the others, and ActiveToggles
    // must already count this one or the last-on check would refuse to turn them off.
    _isOn = value;
    if (Graphic* check = _graphic.Get())
        check->SetEnabled(value);
    if (value && group)
        group->NotifyToggleOn(*this, notify);
    if (notify)
        _onValueChanged.Invoke(value);
}

} // namespace Engine::UI
