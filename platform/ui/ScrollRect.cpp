/*
 * Scrolls a content rect behind a view by turning each input into a movement in the view's local
 * space. Drags and the wheel pass their movement through Clamped, while scroll bars and code set a
 * normalised position, which SetNormalizedAlong turns into a movement; both routes end in
 * MoveContent. That shifts the content, brings the bars in line through Rebuild and then raises
 * the event. Rebuild sets the bars without notifying, so a bar that moves the content is not
 * called back in a loop.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};
}

ScrollRect::~ScrollRect() {
    // The bars hold listeners bound to this object, so they must be removed before it goes.
    Attach(_horizontalBar, nullptr, &ScrollRect::OnHorizontalBar);
    Attach(_verticalBar, nullptr, &ScrollRect::OnVerticalBar);
}

void ScrollRect::Awake() {
    // Passing the slot its own bar removes the listener before adding it, so a bar set earlier
    // from code is not followed twice.
    Attach(_horizontalBar, _horizontalBar.Get(), &ScrollRect::OnHorizontalBar);
    Attach(_verticalBar, _verticalBar.Get(), &ScrollRect::OnVerticalBar);
}

RectTransform& ScrollRect::viewRect() const {
    RectTransform* viewport = _viewport.Get();
    return viewport ? *viewport : rectTransform();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    Attach(_horizontalBar, bar, &ScrollRect::OnHorizontalBar);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    Attach(_verticalBar, bar, &ScrollRect::OnVerticalBar);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAlong(Axis::Horizontal), NormalizedAlong(Axis::Vertical)};
}

// The axes move one after the other, so a change of both raises onValueChanged twice, the first
// time with only the horizontal part applied.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(Axis::Horizontal, position.x);
    SetNormalizedAlong(Axis::Vertical, position.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedAlong(Axis::Horizontal);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAlong(Axis::Horizontal, value);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedAlong(Axis::Vertical);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAlong(Axis::Vertical, value);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActive() || !_content)
        return;
    _pointerStart = ToViewLocal(data.position);
    // The content's lower left corner in view space; OnDrag measures the whole drag from it.
    _contentStart = ContentBounds().min;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || !IsActive() || !_content)
        return;
    // The target comes from the start of the drag, not from the last move, so clamped moves do not
    // add up. With the content starting at -50 and the pointer 30 further on, the target is -20;
    // if the content is at -30 now, it moves by 10. Past an edge, the content waits until the
    // pointer comes back.
    Vector2 target = _contentStart + (ToViewLocal(data.position) - _pointerStart);
    Vector2 delta = target - ContentBounds().min;
    if (!_horizontal)
        delta.x = 0.0f;
    if (!_vertical)
        delta.y = 0.0f;
    MoveContent(Clamped(delta));
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActive() || !_content)
        return;
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y; // wheel up shows what lies above
    // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
    // sideways wheel also works a vertical list: (3, -1) becomes (0, 3).
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    MoveContent(Clamped(delta * _scrollSensitivity));
}

void ScrollRect::Rebuild() {
    if (!_content)
        return;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    auto update = [&](Scrollbar* bar, Axis axis) {
        if (!bar)
            return;
        float contentSize = Along(content.size(), axis);
        // A view of 100 over content of 400 gives a handle of 0.25. Content smaller than the view
        // gives more than 1, which SetSize clamps; the test keeps empty content from dividing by
        // zero.
        bar->SetSize(contentSize > 0.0f ? Along(view.size(), axis) / contentSize : 1.0f);
        bar->SetValueWithoutNotify(NormalizedAlong(axis));
    };
    update(_horizontalBar.Get(), Axis::Horizontal);
    update(_verticalBar.Get(), Axis::Vertical);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewRect().rect();
    return {r.min(), r.max()};
}

// The box around the content's corners in the view's local space, so that scaled or rotated
// content can be compared with the view directly.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    if (!content)
        return {};
    const Engine::Transform& view = viewRect().transform();
    Bounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vector3 corner : content->GetWorldCorners()) {
        Vector2 local = view.InverseTransformPoint(corner);
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    return bounds;
}

float ScrollRect::NormalizedAlong(Axis axis) const {
    if (!_content)
        return 0.0f;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    // With the view at 0..100 and the content at -50..250, 200 is hidden and the offset is 50,
    // which gives 0.25.
    float hidden = Along(content.size(), axis) - Along(view.size(), axis);
    float offset = Along(view.min, axis) - Along(content.min, axis);
    // Content that fits has nothing to divide by, so the position is one end or the other.
    if (hidden <= 1e-4f)
        return offset > 0.0f ? 1.0f : 0.0f;
    return offset / hidden;
}

void ScrollRect::SetNormalizedAlong(Axis axis, float value) {
    if (!_content)
        return;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    float hidden = Along(content.size(), axis) - Along(view.size(), axis);
    if (hidden <= 1e-4f)
        return;
    // The inverse of NormalizedAlong: 0.25 of 200 hidden puts the content's min 50 below the
    // view's.
    float targetMin = Along(view.min, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vector2 delta;
    SetAlong(delta, axis, targetMin - Along(content.min, axis));
    MoveContent(delta);
}

Vector2 ScrollRect::Clamped(Vector2 delta) const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    for (Axis axis : Axes) {
        float move = Along(delta, axis);
        float min = Along(content.min, axis) + move;
        float max = Along(content.max, axis) + move;
        // With the view at 0..100 and the content at -50..250, a move of 80 would open a gap at
        // the left and is cut to 50; a move of -200 is cut to -150.
        if (Along(content.size(), axis) <= Along(view.size(), axis))
            move = 0.0f;
        else if (min > Along(view.min, axis))
            move = Along(view.min, axis) - Along(content.min, axis);
        else if (max < Along(view.max, axis))
            move = Along(view.max, axis) - Along(content.max, axis);
        SetAlong(delta, axis, move);
    }
    return delta;
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* content = _content.Get();
    // A move clamped to nothing ends here, without an event.
    if (!content || viewDelta.sqrMagnitude() < 1e-10f)
        return;
    // The delta in the content's parent space, whatever lies between the view and the content.
    const Engine::Transform& view = viewRect().transform();
    // Two points are converted and subtracted, so the positions of the transforms cancel out while
    // their rotation and scale still count.
    Vector3 from = view.TransformPoint(Vector3::zero());
    Vector3 to = view.TransformPoint(viewDelta);
    if (const Engine::Transform* parent = content->transform().parent()) {
        from = parent->InverseTransformPoint(from);
        to = parent->InverseTransformPoint(to);
    }
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(to - from));
    // The bars are updated before the event, so listeners find them at the new position.
    Rebuild();
    _onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::ToViewLocal(Vector2 screen) const {
    return viewRect().transform().InverseTransformPoint(screen);
}

// The listener is built from the same object and handler each time, which is how the one added
// earlier is found again for removal.
void ScrollRect::Attach(Engine::ObjectRef<Scrollbar>& slot, Scrollbar* bar, void (ScrollRect::*handler)(float)) {
    auto listener = UIEvent<float>::Listener::Bind(this, handler);
    if (Scrollbar* old = slot.Get())
        old->onValueChanged().RemoveListener(listener);
    slot = bar;
    if (bar)
        bar->onValueChanged().AddListener(listener);
}

} // namespace Engine::UI
