/*
 * Sizes and places a group's children in two passes. CalculateLayout adds up the children's sizes
 * along the group's own axis, takes the largest across it, and keeps both results in `_computed`;
 * SetLayout then reads the along-axis total back to share out the room. CalculateLayout must
 * therefore run before SetLayout, and again after a change to children, padding or spacing. Both
 * passes go through LayoutChildren and ChildSizes, so they agree on which children count and how
 * big they are.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/runtime/EnumJson.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace Engine::UI {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(TextAnchor)

namespace {
constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    for (Axis axis : Axes) {
        LayoutSizes total;
        for (RectTransform* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            if (axis == _axis) {
                total.min += sizes.min;
                total.preferred += sizes.preferred;
                total.flexible += sizes.flexible;
            } else {
                total.min = std::max(total.min, sizes.min);
                total.preferred = std::max(total.preferred, sizes.preferred);
                total.flexible = std::max(total.flexible, sizes.flexible);
            }
        }
        // Gaps lie only between children: three with spacing 10 add 20. The empty check matters
        // because size() is unsigned, and 0 - 1 would wrap to a huge number.
        float gaps = axis == _axis && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0.0f;
        total.min += PaddingTotal(axis) + gaps;
        total.preferred += PaddingTotal(axis) + gaps;
        _computed[Index(axis)] = total;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    for (Axis axis : Axes) {
        if (axis == _axis)
            LayOutAlong(axis, children);
        else
            LayOutAcross(axis, children);
    }
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        Engine::Transform* child = self.GetChild(i);
        auto* rect = child->GetComponent<RectTransform>();
        auto* element = child->GetComponent<LayoutElement>();
        // Only the child's own active flag is tested, not its parents'. A disabled LayoutElement
        // cannot take its child out of the layout.
        if (!rect || !child->sceneObject().activeSelf() || (element && element->enabled() && element->ignoreLayout()))
            continue;
        children.push_back(rect);
    }
    return children;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = GetLayoutSizes(child, axis);
    } else {
        // Equal minimum and preferred sizes mean that squeezing leaves an uncontrolled child's
        // cell at its present size.
        sizes.min = sizes.preferred = Along(child.rect().size(), axis);
    }
    if (Expands(axis))
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::PaddingTotal(Axis axis) const {
    return axis == Axis::Horizontal ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float HorizontalOrVerticalLayoutGroup::Alignment(Axis axis) const {
    // Relies on TextAnchor listing three rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // horizontally and 5 / 3 = 1 gives 0.5 vertically.
    int index = static_cast<int>(_alignment);
    return static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3) * 0.5f;
}

void HorizontalOrVerticalLayoutGroup::LayOutAlong(Axis axis, const std::vector<RectTransform*>& children) {
    float size = Along(rectTransform().rect().size(), axis);
    LayoutSizes total = _computed[Index(axis)];
    float position = PaddingStart(axis);
    float perFlexible = 0.0f;
    // Room beyond the preferred total goes to flexible children if there are any, otherwise it
    // shifts the whole row by the alignment. With size 300, preferred 200 and flexible 2, each
    // flexible unit gets 50.
    float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible > 0.0f)
            perFlexible = surplus / total.flexible;
        else
            position += surplus * Alignment(axis);
    }
    // How far cells reach from minimum to preferred: minimum 100, preferred 200 and size 150 give
    // 0.5. The comparison guards against dividing by zero; below the minimum total the result is 0
    // and the row overflows.
    float squeeze =
        total.preferred > total.min ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f) : 0.0f;
    bool controls = Controls(axis);
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        float cell = sizes.min + (sizes.preferred - sizes.min) * squeeze + sizes.flexible * perFlexible;
        if (controls)
            Place(*child, axis, position, cell);
        else
            Place(*child, axis, position + (cell - Along(child->rect().size(), axis)) * Alignment(axis), -1.0f);
        // Advances by the cell, not the child's size, so an uncontrolled child in a grown cell
        // keeps the space around it.
        position += cell + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayOutAcross(Axis axis, const std::vector<RectTransform*>& children) {
    float size = Along(rectTransform().rect().size(), axis);
    float inner = size - PaddingTotal(axis);
    bool controls = Controls(axis);
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        // The minimum wins over the inner size, so a child with minimum 80 in an inner 50
        // overflows rather than shrinks.
        float cell = std::max(sizes.min, std::min(inner, sizes.flexible > 0.0f ? size : sizes.preferred));
        float start = PaddingStart(axis) + (inner - cell) * Alignment(axis);
        if (controls)
            Place(*child, axis, start, cell);
        else
            Place(*child, axis, start + (cell - Along(child->rect().size(), axis)) * Alignment(axis), -1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, Axis axis, float position, float size) {
    // With both anchors on one point, sizeDelta is the child's size itself, which the size written
    // below depends on.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    if (size >= 0.0f) {
        Engine::Vector2 delta = child.sizeDelta();
        SetAlong(delta, axis, size);
        child.SetSizeDelta(delta);
    }
    // Read after the resize, since the pivot offset needs the new length.
    float length = Along(child.rect().size(), axis);
    Engine::Vector2 anchored = child.anchoredPosition();
    // The anchored position locates the pivot, and y grows upwards: position 10, length 40 and
    // pivot 0.5 give x = 30 in a row and y = -30 in a column.
    if (axis == Axis::Horizontal)
        anchored.x = position + length * child.pivot().x;
    else
        anchored.y = -position - length * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine::UI
