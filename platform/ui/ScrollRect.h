#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace Engine::UI {

// A scroll view: a content rect moved behind a viewport (the viewport, or this object's rect when unset) by
// drags, scroll-wheel events, its scroll bars and the normalised position. The content never leaves the view
// when it is larger than the view along an axis, and does not move along an axis where it fits. There is no
// inertia: a drag moves the content exactly with the pointer and stops with it.
//
// The normalised position along an axis is 0 with the content's left (bottom) edge at the view's left (bottom)
// edge and 1 with its right (top) edge at the view's right (top) edge. The drag handlers and Rebuild are virtual
// for scroll views that adapt them.
class ScrollRect : public UIBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() = default;
    ~ScrollRect() override;

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    // The viewport, or this object's rect.
    RectTransform& viewRect() const;

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    Scrollbar* horizontalScrollbar() const { return _horizontalBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return _verticalBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Engine::Vector2 normalizedPosition() const;
    // Values are clamped to 0..1; an axis where the content fits the view does not move.
    void SetNormalizedPosition(Engine::Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Ends a drag in progress, so its further moves do nothing (there is no inertia to stop).
    void StopMovement() { _dragging = false; }
    bool dragging() const { return _dragging; }
    // Raised with the normalised position whenever the content moves.
    UIEvent<Engine::Vector2>& onValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Brings the scroll bars in line with the content: size the visible part, value the normalised position.
    // Runs every frame and after a layout rebuild.
    virtual void Rebuild();

    HALVO_FIELDS(ScrollRect, HALVO_FIELD(_content, "content"), HALVO_FIELD(_horizontal, "horizontal"),
                 HALVO_FIELD(_vertical, "vertical"), HALVO_FIELD(_scrollSensitivity, "scrollSensitivity"),
                 HALVO_FIELD(_viewport, "viewport"), HALVO_FIELD(_horizontalBar, "horizontalScrollbar"),
                 HALVO_FIELD(_verticalBar, "verticalScrollbar"), HALVO_FIELD(_onValueChanged, "onValueChanged"))

protected:
    // A scroll view read from a file follows the bars it names.
    void Awake() override;
    void LateUpdate() override { Rebuild(); }

private:
    struct Bounds {
        Engine::Vector2 min;
        Engine::Vector2 max;
        Engine::Vector2 size() const { return max - min; }
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedAlong(Axis axis) const;
    void SetNormalizedAlong(Axis axis, float value);
    // Keeps the content inside the view: the part of `delta` (view space) it may move.
    Engine::Vector2 Clamped(Engine::Vector2 delta) const;
    void MoveContent(Engine::Vector2 viewDelta);
    Engine::Vector2 ToViewLocal(Engine::Vector2 screen) const;
    void OnHorizontalBar(float value) { SetHorizontalNormalizedPosition(value); }
    void OnVerticalBar(float value) { SetVerticalNormalizedPosition(value); }
    void Attach(Engine::ObjectRef<Scrollbar>& slot, Scrollbar* bar, void (ScrollRect::*handler)(float));

    Engine::ObjectRef<RectTransform> _content;
    Engine::ObjectRef<RectTransform> _viewport;
    Engine::ObjectRef<Scrollbar> _horizontalBar;
    Engine::ObjectRef<Scrollbar> _verticalBar;
    bool _horizontal = true;
    bool _vertical = true;
    float _scrollSensitivity = 1.0f;
    bool _dragging = false;
    Engine::Vector2 _pointerStart;
    Engine::Vector2 _contentStart;
    UIEvent<Engine::Vector2> _onValueChanged;
};

} // namespace Engine::UI
