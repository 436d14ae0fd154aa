/*
 * Rebuilds horizontal and vertical layout groups and compares the resulting corners and computed
 * sizes with numbers worked out by hand. Child creates elements with given preferred sizes,
 * ForceRebuildLayoutImmediate lays them out, and ExpectCorners reads the result in world space.
 * Each root has its pivot at a corner, so the expected coordinates can be read as distances from
 * that corner. A change to a child shows up after the next rebuild.
 */
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine::UI;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Corner 0 is the bottom left and corner 2 the top right, which together fix the rectangle. The
// tolerance absorbs float rounding.
void ExpectCorners(const RectTransform& rect, Engine::Vector3 bottomLeft, Engine::Vector3 topRight) {
    auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, topRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, topRight.y, 1e-3f);
}

class LayoutTest : public testing::Test {
protected:
    // With the default flexibleWidth of -1 a child gets no share of the spare width and keeps its
    // preferred width.
    RectTransform* Child(SceneObject* parent, float preferredWidth, float preferredHeight, float flexibleWidth = -1) {
        SceneObject* object = SceneObject::Create("Child", parent);
        auto* element = object->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        element->SetFlexibleWidth(flexibleWidth);
        return object->AddComponent<RectTransform>();
    }
    Halvo::Testing::TestWorld world;
};

// A 300 x 200 row with its bottom-left corner at the origin.
TEST_F(LayoutTest, RowGivesPreferredSizesThenSharesTheRestByFlexibility) {
    SceneObject* rowObject = SceneObject::Create("Row");
    auto* row = rowObject->AddComponent<HorizontalLayoutGroup>();
    row->rectTransform().SetPivot({0, 0});
    row->rectTransform().SetSizeDelta({300, 200});
    // The padding takes 20 from the width and 40 from the height, which leaves an inner area of
    // 280 x 160.
    row->SetPadding({10, 10, 20, 20});
    row->SetSpacing(5);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    RectTransform* a = Child(rowObject, 50, 40);
    RectTransform* b = Child(rowObject, 100, 300, 1);
    RectTransform* c = Child(rowObject, 30, 60, 3);
    RectTransform* skipped = Child(rowObject, 999, 999);
    skipped->GetComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    // 300 - 20 padding - 10 spacing - 180 preferred = 90 left: b takes 1/4, c 3/4.
    ExpectCorners(*a, {10, 80}, {60, 120});     // centred in the 160 high inner row
    // It starts at 10 + 50 + 5 = 65 and is 100 + 90 / 4 = 122.5 wide, ending at 187.5. The next
    // one starts 5 further on and is 30 + 67.5 = 97.5 wide, ending at 290, right at the padding.
    ExpectCorners(*b, {65, 20}, {187.5f, 180}); // taller than the row: clamped to it
    ExpectCorners(*c, {192.5f, 70}, {290, 130});
    // An ignored child keeps the size it had before the rebuild.
    EXPECT_EQ(skipped->sizeDelta(), Engine::Vector2(100, 100));
    // Across, the preferred sizes add up: 180 + 10 spacing + 20 padding. Down, the tallest child
    // counts: 300 + 40 padding. The ignored child's 999 is in neither.
    EXPECT_FLOAT_EQ(row->computedSizes(Axis::Horizontal).preferred, 210.0f);
    EXPECT_FLOAT_EQ(row->computedSizes(Axis::Vertical).preferred, 340.0f);
}

TEST_F(LayoutTest, NestedGroupsSizeFromTheInsideOut) {
    SceneObject* columnObject = SceneObject::Create("Column");
    auto* column = columnObject->AddComponent<VerticalLayoutGroup>();
    // The pivot is at the top left, so the content runs downwards into negative y.
    column->rectTransform().SetPivot({0, 1});
    column->rectTransform().SetSizeDelta({100, 500});
    column->SetSpacing(10);

    SceneObject* innerObject = SceneObject::Create("Inner", columnObject);
    auto* inner = innerObject->AddComponent<VerticalLayoutGroup>();
    Child(innerObject, 80, 30);
    Child(innerObject, 80, 50);
    RectTransform* below = Child(columnObject, 100, 20);

    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    // The inner group's height comes from its children, 30 + 50, and must be known before the
    // column can place what follows: 80 down, 10 spacing, then 20 for the last child, from -90 to
    // -110.
    EXPECT_FLOAT_EQ(inner->rectTransform().rect().height, 80.0f);
    ExpectCorners(inner->rectTransform(), {0, -80}, {80, 0});
    ExpectCorners(*below, {0, -110}, {100, -90});

    below->sceneObject().SetActive(false); // inactive children take no space
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    // The spacing goes along with the inactive child, which leaves 80 and not 90.
    EXPECT_FLOAT_EQ(column->computedSizes(Axis::Vertical).preferred, 80.0f);
}

} // namespace
