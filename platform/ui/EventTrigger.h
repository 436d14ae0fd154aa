#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

// The engine's numbering, which scene data stores. Only the types with a handler interface here are ever
// raised; entries of the others are kept but never fire.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
HALVO_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
           UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const EventTriggerType& value);
bool ReadJsonValue(const Runtime::Json& in, EventTriggerType& value, std::string& error);

// Turns the UI events its object receives into serialisable events: each entry raises its callback with the
// event's data (a PointerEventData or an AxisEventData; cast to the one the type carries).
class EventTrigger : public Engine::Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public IMoveHandler {
public:
    struct Entry {
        explicit Entry(EventTriggerType type)
            : eventID(type) {}
        EventTriggerType eventID;
        UIEvent<BaseEventData&> callback;

        HALVO_FIELDS(Entry, HALVO_FIELD(eventID, "eventID"), HALVO_FIELD(callback, "callback"))
    };

    EventTrigger() = default;

    const std::vector<std::unique_ptr<Entry>>& triggers() const { return _entries; }
    // Appends a new entry; earlier entries of the same type stay and fire first.
    Entry& AddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }
    void OnScroll(PointerEventData& data) override { Fire(EventTriggerType::Scroll, data); }
    void OnMove(AxisEventData& data) override { Fire(EventTriggerType::Move, data); }

    // Files give the entries as {"eventID": 4, "callback": [calls]}; a callback's methods take a const
    // BaseEventData&.
    HALVO_FIELDS(EventTrigger, HALVO_FIELD(_entries, "triggers"))

private:
    void Fire(EventTriggerType type, BaseEventData& data);

    std::vector<std::unique_ptr<Entry>> _entries;
};

// File form and copying of the entries (found by the readers and by Instantiate through argument lookup). An entry
// without "eventID" is a PointerEnter one.
bool ReadJsonValue(const Runtime::Json& in, std::unique_ptr<EventTrigger::Entry>& entry, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::unique_ptr<EventTrigger::Entry>& entry);
void CopyFieldValue(std::vector<std::unique_ptr<EventTrigger::Entry>>& to,
                    const std::vector<std::unique_ptr<EventTrigger::Entry>>& from);
void Remap(std::unique_ptr<EventTrigger::Entry>& entry, const Engine::CloneMap& clones);

} // namespace Engine::UI
