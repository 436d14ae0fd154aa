/*
 * Checks that a ScrollRect keeps its content position, normalized position and scrollbar in step,
 * whether a change comes from code, from the bar or from a drag. The fixture builds a view, a
 * taller column with an item in it, and a vertical bar, then records position changes in a list.
 * Drags go through the EventSystem from the item, or straight into the handlers where a test needs
 * to act in mid-drag. The column is 600 longer than the view, so an anchored y of 0 is the top and
 * 600 the bottom.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scrollbar.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine::UI;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// A scroll view that records its drag calls before handing them on, as derived scroll views adapt them.
class RecordingScrollRect : public ScrollRect {
public:
    // The overrides record first and then call the base class, which does the scrolling; without
    // that call the content would stay put.
    void OnBeginDrag(PointerEventData& data) override {
        calls.push_back("begin");
        ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        // The cast drops any fraction, so a move of 50 reads as "drag 50".
        calls.push_back("drag " + std::to_string(static_cast<int>(data.delta.y)));
        ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        calls.push_back("end");
        ScrollRect::OnEndDrag(data);
    }
    std::vector<std::string> calls;
};

// A 200 x 400 view over a 200 x 1000 column whose top starts at the view's top.
class ScrollRectTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject* object = SceneObject::Create("Scroll");
        scroll = object->AddComponent<RecordingScrollRect>();
        scroll->rectTransform().SetSizeDelta({200, 400});
        content = SceneObject::Create("Content", object)->AddComponent<RectTransform>();
        // Anchored along the top edge with the pivot at the top, the column takes its width from
        // the view, and a growing y moves it up to show what lies below.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        item = SceneObject::Create("Item", &content->sceneObject());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        bar = SceneObject::Create("Bar", object)->AddComponent<Scrollbar>();
        scroll->SetVerticalScrollbar(bar);
        // Added last, so changes raised by the set-up steps above do not end up in positions.
        scroll->onValueChanged().AddListener([this](Engine::Vector2 position) { positions.push_back(position.y); });
    }

    Halvo::Testing::TestWorld world;
    RecordingScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    SceneObject* item = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndClamped) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Position 1 is the top, so the offset is (1 - 0.5) x 600 = 300.
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-4f); // half of the 600 hidden
    scroll->SetVerticalNormalizedPosition(-2.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-4f);
    scroll->SetNormalizedPosition({0.3f, 7.0f});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-4f); // the content fits across: no move
    // One entry for each of the three calls, holding the clamped value and not the one passed in:
    // -2 becomes 0 and 7 becomes 1.
    EXPECT_EQ(positions, (std::vector<float>{0.5f, 0.0f, 1.0f}));
}

TEST_F(ScrollRectTest, ScrollbarShowsTheVisiblePartAndSnapsToItsSteps) {
    world.Tick();
    // The bar is read after a frame has run. Its size is the visible share of the column, 400 /
    // 1000.
    EXPECT_NEAR(bar->size(), 0.4f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);

    // Five steps allow the values 0, 0.25, 0.5, 0.75 and 1. At 0.25 the content is (1 - 0.25) x
    // 600 = 450 down.
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f); // snaps to 0.25 and scrolls there
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 450.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(0.6f); // the bar follows without echoing back
    // The bar can only show 0.5 for 0.6. If it passed its snapped value back, the view would jump
    // to 0.5 as well.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 1e-4f);
}

TEST_F(ScrollRectTest, DragFromAChildMovesTheContentWithinTheView) {
    // Dragging up by 100 in two moves shows what lies below; the drag reaches the view from the item.
    EventSystem::Drag(*item, {0, 0}, {0, 100}, 2);
    EXPECT_EQ(scroll->calls, (std::vector<std::string>{"begin", "drag 50", "drag 50", "end"}));
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-4f);
    EXPECT_FALSE(scroll->dragging());

    // The content is already at 100, so the whole distance would take it to 5100; it is held at
    // the hidden 600.
    EventSystem::Drag(*item, {0, 0}, {0, 5000}); // stops at the bottom
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-4f);
    EventSystem::Drag(*item, {0, 0}, {0, -5000}); // and at the top
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, StoppedMovementIgnoresTheRestOfTheDrag) {
    // The handlers are called directly with only the position filled in, so the 50 the content
    // moves comes from the change in position since the drag began.
    PointerEventData data;
    data.position = {0, 0};
    scroll->OnBeginDrag(data);
    data.position = {0, 50};
    scroll->OnDrag(data);
    scroll->StopMovement();
    data.position = {0, 200};
    // The pointer is 200 from where it started, but the content must stay at the 50 it had when
    // movement was stopped.
    scroll->OnDrag(data);
    EXPECT_NEAR(content->anchoredPosition().y, 50.0f, 1e-4f);
}

} // namespace
