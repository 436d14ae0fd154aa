/*
 * Holds the toggles of a group and turns them off through their own setters, so each keeps its
 * graphic and listeners in step. Toggles enter through RegisterToggleScoped and leave when that
 * subscription ends. The list holds references that can come up empty, so the loops check each
 * one.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Iterates over a copy, since listeners raised by SetIsOn may join or leave the group and
    // change _toggles.
    for (auto& each : std::vector(_toggles)) {
        Toggle* other = each.Get();
        if (!other || other == &toggle)
            continue;
        notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (auto& each : _toggles)
        if (Toggle* toggle = each.Get(); toggle && toggle->isOn())
            active.push_back(toggle);
    return active;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool previous = _allowSwitchOff;
    // Lifted for the loop because Toggle::Set refuses to turn off the last active toggle
    // otherwise.
    _allowSwitchOff = true;
    for (auto& each : std::vector(_toggles))
        if (Toggle* toggle = each.Get())
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    _allowSwitchOff = previous;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Engine::ObjectRef<Toggle>& each) { return each.Get() == &toggle || !each; });
}

Runtime::ScopedSubscription ToggleGroup::RegisterToggleScoped(Toggle& toggle) {
    RegisterToggle(toggle);
    return Engine::ScopedSubscriptionOn(*this, [&toggle](ToggleGroup& group) { group.UnregisterToggle(toggle); });
}

} // namespace Engine::UI
