/*
 * Computes a UI rect from its anchors, pivot, size and parent rect on each call; nothing is
 * cached, so rect() climbs the chain of parent RectTransforms. Only the Transform stores a
 * position, and AnchorReference converts between it and the anchored position. Anchor, pivot and
 * size setters go through KeepingAnchoredPositions, because their changes shift the reference
 * points of this rect or its descendants.
 */
#include "platform/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace Engine::UI {

using Engine::Vector2;
using Engine::Vector3;

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // An unchanged value returns early and spares the walk over the whole subtree.
    if (anchor == _anchorMin)
        return;
    KeepingAnchoredPositions([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == _anchorMax)
        return;
    KeepingAnchoredPositions([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    KeepingAnchoredPositions([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == _pivot)
        return;
    KeepingAnchoredPositions([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == _sizeDelta)
        return;
    KeepingAnchoredPositions([&] { _sizeDelta = sizeDelta; });
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector2 local = AnchorReference() + position;
    // Only x and y are set; the depth z is carried over.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect().size();
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180; a pivot of 0.5 then
    // puts the left edge at -90.
    float width = (_anchorMax.x - _anchorMin.x) * parentSize.x + _sizeDelta.x;
    float height = (_anchorMax.y - _anchorMin.y) * parentSize.y + _sizeDelta.y;
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

RectTransform* RectTransform::parentRect() const {
    Engine::Transform* parent = transform().parent();
    // Looks at the direct parent only: a parent without a RectTransform ends the chain, even if
    // one sits higher up.
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    float span = Along(_anchorMax, axis) - Along(_anchorMin, axis);
    Vector2 sizeDelta = _sizeDelta;
    // Solves the formula in rect() for sizeDelta: for size 150 with anchors spanning half of a
    // parent 200 long, 150 - 0.5 * 200 = 50.
    SetAlong(sizeDelta, axis, size - span * Along(ParentRect().size(), axis));
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = transform().TransformPoint(corner);
    return corners;
}

template <class Change> void RectTransform::KeepingAnchoredPositions(Change change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    // These must all be read before the change, while the old reference points still apply.
    for (RectTransform* each : sceneObject().GetComponentsInChildren<RectTransform>(true))
        kept.emplace_back(each, each->anchoredPosition());
    change();
    // A rect's reference point depends only on its parent's size and pivot, never on positions, so the order of
    // the restores does not matter.
    for (auto& [each, position] : kept)
        each->SetAnchoredPosition(position);
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // With a parent from -100 to 100, anchors 0 and 1 and pivot 0.25, x is -100 + 0.25 * 200 =
    // -50.
    return {parent.x + (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x) * parent.width,
            parent.y + (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y) * parent.height};
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRect();
    // With the empty rect the anchors contribute nothing: the size is sizeDelta and the anchored
    // position equals the local one.
    return parent ? parent->rect() : Rect{};
}

} // namespace Engine::UI
