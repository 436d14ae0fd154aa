/*
 * Plays gestures on a named object by filling in event data and sending it to the handlers found
 * on that object or above it. Tap, Drag, Scroll and PointerEnter first ask ReceivesPointer and do
 * nothing when it refuses. The steps of a tap or a drag share one data object, so what a handler
 * changes in it is seen by those after it.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine::UI {

using Engine::SceneObject;
using Engine::Vector2;

bool EventSystem::ReceivesPointer(const SceneObject& object) {
    if (!object.activeInHierarchy())
        return false;
    for (const Engine::Transform* at = &object.transform(); at; at = at->parent())
        for (Canvas* canvas : at->GetComponents<Canvas>())
            if (!canvas->enabled())
                return false;
    return CanvasGroup::AllowsRaycasts(object);
}

bool EventSystem::Tap(SceneObject& target, Vector2 position) {
    if (!ReceivesPointer(target))
        return false;
    PointerEventData data;
    data.pointerId = 0;
    data.position = data.pressPosition = position;
    SceneObject* pressed = ExecuteHierarchy(target, data, &IPointerDownHandler::OnPointerDown);
    // Looked up after the down handlers have run, so a click component they disabled is passed
    // over for the next one up.
    SceneObject* clicked = GetEventHandler<IPointerClickHandler>(target);
    // Without a down handler, the object that will take the click counts as the pressed one.
    data.pointerPress = pressed ? pressed : clicked;
    ExecuteHierarchy(target, data, &IPointerUpHandler::OnPointerUp);
    // A down or up handler may have switched the target off (a window closing on press).
    if (!clicked || !ReceivesPointer(target))
        return false;
    data.clickCount = 1;
    // Handlers are gathered again here, so the result is false if the up handlers left no click
    // component enabled on that object.
    return Execute(*clicked, data, &IPointerClickHandler::OnPointerClick);
}

void EventSystem::Drag(SceneObject& target, Vector2 from, Vector2 to, int steps) {
    if (!ReceivesPointer(target))
        return;
    SceneObject* dragged = GetEventHandler<IDragHandler>(target);
    if (!dragged)
        return;
    PointerEventData data;
    data.pointerId = 0;
    data.position = data.pressPosition = from;
    data.pointerDrag = dragged;
    data.dragging = true;
    Execute(*dragged, data, &IBeginDragHandler::OnBeginDrag);
    // Fewer than one step counts as one, which also keeps the division below away from zero.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 4 steps the positions are 25, 50, 75 and 100, each with a delta of
        // 25.
        Vector2 next = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        data.delta = next - data.position;
        data.position = next;
        // Drag events go on only while this reference yields an object; a handler that clears it
        // stops the rest, end-drag included.
        if (data.pointerDrag.Get())
            Execute(*dragged, data, &IDragHandler::OnDrag);
    }
    // Cleared before end-drag, so its handlers see the drag as over.
    data.dragging = false;
    if (data.pointerDrag.Get())
        Execute(*dragged, data, &IEndDragHandler::OnEndDrag);
}

void EventSystem::Scroll(SceneObject& target, Vector2 scrollDelta, Vector2 position) {
    if (!ReceivesPointer(target))
        return;
    PointerEventData data;
    data.position = position;
    data.scrollDelta = scrollDelta;
    ExecuteHierarchy(target, data, &IScrollHandler::OnScroll);
}

void EventSystem::PointerEnter(SceneObject& target, Vector2 position) {
    if (!ReceivesPointer(target))
        return;
    PointerEventData data;
    data.position = position;
    ExecuteHierarchy(target, data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::PointerExit(SceneObject& target, Vector2 position) {
    // There is no ReceivesPointer check here, so a target whose group stopped blocking raycasts
    // after the enter still gets its exit.
    PointerEventData data;
    data.position = position;
    ExecuteHierarchy(target, data, &IPointerExitHandler::OnPointerExit);
}

void EventSystem::Move(SceneObject& target, Vector2 moveVector) {
    AxisEventData data;
    data.moveVector = moveVector;
    Execute(target, data, &IMoveHandler::OnMove);
}

} // namespace Engine::UI
