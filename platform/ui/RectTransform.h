#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Rect.h"

#include <array>

namespace Engine::UI {

// The rectangle of a UI object, beside its Transform. Its rect follows the parent object's RectTransform:
// the anchors are fractions of the parent rect, sizeDelta is what the rect has beyond the anchors' span, and
// the pivot (a fraction of the rect) is the point placed at anchoredPosition from the anchors' reference point.
//
// The Transform's local position is the one place the position lives: anchoredPosition is read from it and
// written to it, so tweens and code that move the Transform move the rect too. As in the engine's own UI, a
// change of anchors, pivot or size keeps the anchored positions of this rect and of every rect below it (their
// Transforms move). Reparenting keeps the local position, so the anchored position is then relative to the new
// parent. Rotation and scale come from the Transform. Without a parent RectTransform the parent rect is empty
// at the origin.
class RectTransform final : public Engine::Component {
public:
    RectTransform() = default;

    Engine::Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Engine::Vector2 anchor);
    Engine::Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Engine::Vector2 anchor);
    // Both anchors at once.
    void SetAnchors(Engine::Vector2 min, Engine::Vector2 max);
    Engine::Vector2 pivot() const { return _pivot; }
    void SetPivot(Engine::Vector2 pivot);
    Engine::Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Engine::Vector2 sizeDelta);
    Engine::Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 position);

    // In local space: the pivot is at the origin.
    Rect rect() const;
    // The RectTransform of the parent object, or nullptr.
    RectTransform* parentRect() const;
    // Makes the rect `size` long along `axis` without moving its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // World positions of the corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Engine::Vector3, 4> GetWorldCorners() const;
    // The same corners in local space.
    std::array<Engine::Vector3, 4> GetLocalCorners() const;

    // Files give anchors, pivot and size as they stand and the position in the transform: the local position is kept,
    // so a file places a rect against its parent rect as the file sizes that parent.
    HALVO_FIELDS(RectTransform, HALVO_FIELD(_anchorMin, "anchorMin"), HALVO_FIELD(_anchorMax, "anchorMax"),
                 HALVO_FIELD(_pivot, "pivot"), HALVO_FIELD(_sizeDelta, "sizeDelta"))

private:
    // Applies `change` while keeping the anchored positions of this rect and its descendants' rects.
    template <class Change> void KeepingAnchoredPositions(Change change);
    // Where the pivot sits in the parent's local space when the anchored position is zero.
    Engine::Vector2 AnchorReference() const;
    Rect ParentRect() const;

    Engine::Vector2 _anchorMin{0.5f, 0.5f};
    Engine::Vector2 _anchorMax{0.5f, 0.5f};
    Engine::Vector2 _pivot{0.5f, 0.5f};
    Engine::Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine::UI
