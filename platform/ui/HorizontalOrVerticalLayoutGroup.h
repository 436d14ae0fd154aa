#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/UIBehaviour.h"

#include <array>
#include <string>
#include <vector>

namespace Engine::UI {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    HALVO_FIELDS(Padding, HALVO_FIELD(left, "left"), HALVO_FIELD(right, "right"), HALVO_FIELD(top, "top"),
                 HALVO_FIELD(bottom, "bottom"))
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
HALVO_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const TextAnchor& value);
bool ReadJsonValue(const Runtime::Json& in, TextAnchor& value, std::string& error);

// Lays its active children (those not ignoring layout) out in a row or a column, in child order, inside its
// rect less the padding, as the engine's layout groups do: along the row each child gets its preferred size,
// squeezed towards its minimum when the row is short and grown by its share of flexible space when long; across,
// it fills the row up to its preferred size (fully when flexible). A size the group does not control stays the
// child's own. Children are anchored at the group's top-left corner. It lays out only through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class HorizontalOrVerticalLayoutGroup : public UIBehaviour {
public:
    Axis axis() const { return _axis; }
    const Padding& padding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor childAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { _controlWidth = value; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { _controlHeight = value; }
    bool childForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value) { _expandWidth = value; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value) { _expandHeight = value; }

    // The group's own sizes, as the last CalculateLayout found them.
    LayoutSizes computedSizes(Axis axis) const { return _computed[Index(axis)]; }
    // Computes the group's sizes from its children's (which must be computed first).
    void CalculateLayout();
    // Sizes and places the children in the group's rect.
    void SetLayout();

    // Shared by both groups, which list no fields of their own.
    HALVO_FIELDS(HorizontalOrVerticalLayoutGroup, HALVO_FIELD(_padding, "padding"), HALVO_FIELD(_spacing, "spacing"),
                 HALVO_FIELD(_alignment, "childAlignment"), HALVO_FIELD(_controlWidth, "childControlWidth"),
                 HALVO_FIELD(_controlHeight, "childControlHeight"), HALVO_FIELD(_expandWidth, "childForceExpandWidth"),
                 HALVO_FIELD(_expandHeight, "childForceExpandHeight"))

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis axis)
        : _axis(axis) {}

private:
    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? _controlWidth : _controlHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? _expandWidth : _expandHeight; }
    std::vector<RectTransform*> LayoutChildren() const;
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
    float PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? _padding.left : _padding.top; }
    float PaddingTotal(Axis axis) const;
    // 0 at the start (left, top), 1 at the end.
    float Alignment(Axis axis) const;
    void LayOutAlong(Axis axis, const std::vector<RectTransform*>& children);
    void LayOutAcross(Axis axis, const std::vector<RectTransform*>& children);
    // Anchors the child at the top-left corner and puts its near edge at `position`; `size` < 0 keeps its size.
    static void Place(RectTransform& child, Axis axis, float position, float size);

    Axis _axis;
    Padding _padding;
    float _spacing = 0.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = false;
    bool _expandHeight = false;
    std::array<LayoutSizes, 2> _computed{};
};

} // namespace Engine::UI
