#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it when interactable; its graphic (the check mark) is enabled exactly while
// it is on. In a group, turning it on turns the group's others off, and a group that does not allow switching
// off keeps its last toggle on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UIEvent<bool>& onValueChanged() { return _onValueChanged; }

    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return _group.Get(); }
    // Leaves the old group and joins the new one (nullptr: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    HALVO_FIELDS_DERIVED(Toggle, Selectable, HALVO_FIELD(_isOn, "isOn"), HALVO_FIELD(_graphic, "graphic"),
                         HALVO_FIELD(_group, "group"), HALVO_FIELD(_onValueChanged, "onValueChanged"))

protected:
    // A toggle read from a file shows its value and joins the group it names.
    void Awake() override;
    void OnDestroy() override { SetGroup(nullptr); }

private:
    void Set(bool value, bool notify);

    bool _isOn = false;
    UIEvent<bool> _onValueChanged;
    Engine::ObjectRef<Graphic> _graphic;
    Engine::ObjectRef<ToggleGroup> _group;
    // Its registration with _group.
    Runtime::ScopedSubscription _groupMembership;
};

} // namespace Engine::UI
