/*
 * Hooks a pointer action to a button by way of its event trigger; calling it twice with the same
 * type makes both actions run.
 */
#include "ui/utils/EventButtonUtils.h"

#include "platform/engine/SceneObject.h"

#include <stdexcept>
#include <utility>

namespace UI::Utils {

void EventButtonUtils::InitEventButton(Engine::UI::Button& button, Engine::UI::EventTriggerType type,
                                       std::function<void(Engine::UI::PointerEventData&)> action) {
    // Refused at registration, since an empty std::function would otherwise throw only when the
    // event fires.
    if (!action)
        throw std::invalid_argument("EventButtonUtils::InitEventButton: the action is empty; pass a callable");
    auto* trigger = button.sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>();
    trigger->AddEntry(type).callback.AddListener([action = std::move(action)](Engine::UI::BaseEventData& data) {
        // Pointer entries carry pointer data; other kinds carry none the action could read.
        if (auto* pointer = dynamic_cast<Engine::UI::PointerEventData*>(&data))
            action(*pointer);
    });
}

} // namespace UI::Utils
