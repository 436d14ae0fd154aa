/*
 * Checks how a RectTransform derives its rect, local position and world corners from anchors,
 * pivot, size delta and anchored position. Most tests share a parent and a child built by SetUp,
 * change the layout inputs of one, and read the results back from the child. The last test puts a
 * Canvas and a CanvasScaler on a root of its own and follows the scale factor from the screen size
 * down to a button. Rects are measured from the pivot, so x and y are the lower-left corner
 * relative to it.
 */
#include "platform/ui/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine::UI;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Compares x and y to within a thousandth; z takes no part in the comparison.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(const Rect& rect, Rect expected) {
    EXPECT_NEAR(rect.x, expected.x, 1e-3f);
    EXPECT_NEAR(rect.y, expected.y, 1e-3f);
    EXPECT_NEAR(rect.width, expected.width, 1e-3f);
    EXPECT_NEAR(rect.height, expected.height, 1e-3f);
}

class RectTransformTest : public testing::Test {
protected:
    // A null parent makes a root object. The name only labels the object, since the tests keep the
    // returned pointers.
    RectTransform* MakeRect(const char* name, RectTransform* parent) {
        SceneObject* object = SceneObject::Create(name, parent ? &parent->sceneObject() : nullptr);
        return object->AddComponent<RectTransform>();
    }

    // A 400 x 200 parent centred on the origin.
    void SetUp() override {
        // The parent has to exist first, because MakeRect takes its scene object to attach the
        // child. The child keeps its default anchors and pivot until a test changes them.
        parent = MakeRect("parent", nullptr);
        parent->SetSizeDelta({400, 200});
        child = MakeRect("child", parent);
    }

    Halvo::Testing::TestWorld world;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, StretchedAnchorsSpanTheParentPlusSizeDelta) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-20, -40}); // 10 and 20 inset on each side
    // The anchors span the full 400 x 200, so the size is 400 - 20 by 200 - 40. With the pivot in
    // the middle the corner lies half of that back, at -190, -80.
    ExpectRect(child->rect(), {-190, -80, 380, 160});
    ExpectNear(child->transform().localPosition(), {0, 0, 0});

    child->SetAnchors({0, 0.5f}, {0.5f, 0.5f}); // left half, a horizontal line through the middle
    child->SetSizeDelta({0, 50});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({5, 0});
    ExpectRect(child->rect(), {0, -50, 200, 50});
    // The anchors give a width of 200 and no height, so the height of 50 is all size delta. The
    // pivot's x of 0 picks the left end of the anchor span, at -200, and the anchored 5 moves it
    // to -195.
    ExpectNear(child->transform().localPosition(), {-195, 0, 0});
    EXPECT_EQ(child->anchoredPosition(), Engine::Vector2(5, 0));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsAndPosition) {
    child->SetAnchors({0.25f, 0}, {0.75f, 1}); // 200 wide from the anchors alone
    child->SetAnchoredPosition({10, 10});
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    child->SetSizeWithCurrentAnchors(Axis::Vertical, 30);
    // The size delta is the wanted size less the anchor span: 150 - 200 = -50 and 30 - 200 = -170.
    EXPECT_EQ(child->sizeDelta(), Engine::Vector2(-50, -170));
    ExpectRect(child->rect(), {-75, -15, 150, 30});
    EXPECT_EQ(child->anchorMin(), Engine::Vector2(0.25f, 0));
    EXPECT_EQ(child->anchoredPosition(), Engine::Vector2(10, 10));
}

TEST_F(RectTransformTest, ResizingTheParentMovesAnchoredChildrenWithIt) {
    child->SetAnchors({1, 1}, {1, 1}); // pinned to the top-right corner
    child->SetSizeDelta({20, 20});
    child->SetAnchoredPosition({-10, -10});
    // The parent's top-right corner is at 200, 100 from its centre, and the offset of -10 on both
    // axes gives 190, 90.
    ExpectNear(child->transform().localPosition(), {190, 90, 0});

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->anchoredPosition(), Engine::Vector2(-10, -10));
    ExpectNear(child->transform().localPosition(), {290, 140, 0});
    // Moving the Transform moves the rect: the position lives in one place.
    child->transform().SetLocalPosition({0, 0, 0});
    // The corner is now at 300, 150, so a child at the parent's centre reads as -300, -150 from
    // its anchor.
    EXPECT_EQ(child->anchoredPosition(), Engine::Vector2(-300, -150));
}

TEST_F(RectTransformTest, WorldCornersFollowAScaledAndMovedParent) {
    parent->transform().SetLocalPosition({100, 50, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    child->SetSizeDelta({40, 20});
    child->SetPivot({0, 0});
    child->SetAnchoredPosition({10, 0});

    auto corners = child->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    // The child's corner is 10 right of the parent's centre; doubled and moved by 100, 50 it lands
    // at 120, 50. The 40 x 20 size doubles to 80 x 40, which gives the other three corners.
    ExpectNear(corners[0], {120, 50, 0});
    ExpectNear(corners[1], {120, 90, 0});
    ExpectNear(corners[2], {200, 90, 0});
    ExpectNear(corners[3], {200, 50, 0});
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    Engine::Screen::SetSize(2400, 1080);
    SceneObject* root = SceneObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(1); // match the height: scale 1, the canvas is as wide as the screen
    scaler->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
    ExpectRect(canvas->rectTransform().rect(), {-1200, -540, 2400, 1080});

    scaler->SetMatchWidthOrHeight(0); // match the width: 2400 / 1920
    scaler->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), 1.25f, 1e-5f);
    // The canvas is measured in its own units, screen pixels over the scale factor: 2400 / 1.25 =
    // 1920 and 1080 / 1.25 = 864.
    ExpectRect(canvas->rectTransform().rect(), {-960, -432, 1920, 864});

    auto* button = SceneObject::Create("Button", root)->AddComponent<RectTransform>();
    button->SetAnchors({0, 0}, {0, 0});
    button->SetPivot({0, 0});
    button->SetSizeDelta({100, 40});
    auto corners = button->GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    // A root canvas has its lower-left corner at world 0, 0, and world units are pixels: 100 x 40
    // canvas units at 1.25 reach 125, 50.
    ExpectNear(corners[2], {125, 50, 0});

    // The size is set through a static call and so outlasts this test's objects. EXPECT failures
    // do not leave the test, so this line runs after them too.
    Engine::Screen::SetSize(1920, 1080);
}

} // namespace
