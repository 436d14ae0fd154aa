/*
 * Checks that a scroll list follows the mean movement of all touching fingers and that a stopped
 * drag stays stopped until a new one begins. The tests set touches in the shared input state and
 * call the drag handlers directly, so no ticks are involved. A drag must run begin, move, end in
 * that order.
 */
#include "ui/utils/ScrollRectMultiTouch.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::UI::Input;
using Engine::UI::Touch;
using Engine::UI::TouchPhase;

// A horizontal list wider than its view, dragged by fingers.
class ScrollRectMultiTouchTest : public ::testing::Test {
protected:
    ScrollRectMultiTouchTest() {
        auto* object = Engine::SceneObject::Create("list");
        scroll = object->AddComponent<UI::Utils::ScrollRectMultiTouch>();
        scroll->rectTransform().SetSizeDelta({400.0f, 100.0f});
        content = Engine::SceneObject::Create("content", object)->AddComponent<Engine::UI::RectTransform>();
        content->SetSizeDelta({2000.0f, 100.0f});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // The content is 1600 wider than the view, so starting in the middle leaves 800 to either
        // side and the small test drags stay clear of the ends.
        scroll->SetHorizontalNormalizedPosition(0.5f);
    }
    // The touches are static state and would otherwise reach the next test.
    ~ScrollRectMultiTouchTest() override { Input::ResetForTests(); }

    static void Fingers(std::vector<float> deltas) {
        std::vector<Touch> touches;
        float x = 100.0f;
        for (float delta : deltas) {
            // Ids count up from 0 and fingers sit 100 apart, so each touch is distinct.
            touches.push_back({static_cast<int>(touches.size()), {x, 50.0f}, {delta, 0.0f}, TouchPhase::Moved});
            x += 100.0f;
        }
        Input::SetTouches(std::move(touches));
    }
    float ContentX() const { return content->anchoredPosition().x; }
    // A drag that begins with the fingers at rest and moves once by their deltas.
    void DragOnce(std::vector<float> deltas) {
        // The event data stays at its defaults; the movement comes from the touches alone.
        Engine::UI::PointerEventData data;
        Fingers(std::vector<float>(deltas.size(), 0.0f));
        scroll->OnBeginDrag(data);
        Fingers(deltas);
        scroll->OnDrag(data);
    }

    Halvo::Testing::TestWorld world;
    UI::Utils::ScrollRectMultiTouch* scroll = nullptr;
    Engine::UI::RectTransform* content = nullptr;
};

} // namespace

TEST_F(ScrollRectMultiTouchTest, FingersDragByTheirMeanMovement) {
    struct Case {
        std::vector<float> deltas;
        float moved;
    };
    // The sum is divided by the number of fingers, resting ones included: 12 + 0 + 0 over three
    // fingers moves the content by 4.
    for (const Case& c : {Case{{10.0f, 10.0f}, 10.0f}, Case{{10.0f, -10.0f}, 0.0f}, Case{{30.0f}, 30.0f},
                          Case{{12.0f, 0.0f, 0.0f}, 4.0f}}) {
        // The content is not put back between cases, so each one measures from where the last
        // ended.
        const float before = ContentX();
        DragOnce(c.deltas);
        EXPECT_NEAR(ContentX() - before, c.moved, 1e-3f) << c.deltas.size() << " fingers";
        Engine::UI::PointerEventData end;
        scroll->OnEndDrag(end);
    }
}

TEST_F(ScrollRectMultiTouchTest, AStoppedDragIgnoresItsMovesUntilTheNextDragBegins) {
    DragOnce({10.0f});
    const float stoppedAt = ContentX();
    scroll->StopDrag(true);
    Engine::UI::PointerEventData data;
    // The touches still carry the delta of 10 from DragOnce, so this call would move the content
    // if the drag were not blocked.
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
    EXPECT_EQ(ContentX(), stoppedAt);

    DragOnce({10.0f});
    EXPECT_NEAR(ContentX() - stoppedAt, 10.0f, 1e-3f) << "the next drag clears the block";
}
