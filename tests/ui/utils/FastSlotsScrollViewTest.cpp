/*
 * Exercises a scroll view that shows a long list through a small pool of reused slots. Build makes
 * the scroll rect, its content and the fake object that carries the pool; Bind fills the item list
 * and hands it to the view; ScrollTo sets a position and runs one frame so the view can react. The
 * tests then compare the items the pooled slots show, where the carrier stands and how many draws
 * were made. The step is the index of the first item shown, and it drives all three.
 */
#include "ui/utils/FastSlotsScrollView.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using UI::Utils::BaseSlotWrapper;
using UI::Utils::FastScrollType;
using UI::Utils::FastSlotsScrollView;

// The index stays -1 until an initialiser sets it, so an item that was never filled in shows up in
// the results.
struct Item final : BaseSlotWrapper {
    int index = -1;
};

// A pooled view 100 units long that remembers the item it shows and how often it was drawn.
class TestSlot final : public Engine::Component, public UI::Utils::IFastSlot {
public:
    void Init(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) override { initInfo = info; }
    void Reset() override { ++resets; }
    float GetWidth() const override { return 100.0f; }
    float GetHeight() const override { return 100.0f; }
    Engine::SceneObject* GetSceneObject() override { return &sceneObject(); }
    void Refresh(BaseSlotWrapper& item) override {
        // The cast is valid because the lists in these tests are created through Refresh<Item>.
        shown = static_cast<Item&>(item).index;
        ++draws;
    }

    std::shared_ptr<::Metagame::BaseRefreshInfo> initInfo;
    int shown = -1;
    int draws = 0;
    int resets = 0;
};

class FastSlotsScrollViewTest : public ::testing::Test {
protected:
    // Runs for each test, so the same type is registered under the same name again and again.
    FastSlotsScrollViewTest() { Engine::ComponentRegistry::Register<TestSlot>("FastSlotsScrollViewTest.TestSlot"); }

    // A viewport 350 long (S = 3.5, a pool of 5) over slots of 100.
    void Build(FastScrollType type, bool horizontal, float offsetVisible = 0.0f) {
        auto* object = Engine::SceneObject::Create("list");
        scroll = object->AddComponent<Engine::UI::ScrollRect>();
        scroll->rectTransform().SetSizeDelta(horizontal ? Engine::Vector2{350.0f, 100.0f}
                                                        : Engine::Vector2{100.0f, 350.0f});
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        content = Engine::SceneObject::Create("content", object)->AddComponent<Engine::UI::RectTransform>();
        // Only a starting size: binding a list stretches the content, for example to 1000 for ten
        // slots of 100.
        content->SetSizeDelta({100.0f, 100.0f});
        scroll->SetContent(content);
        // Parent of the pooled slots. Moving this one object by whole slots carries the pool along
        // while its slots are refilled.
        fake = Engine::SceneObject::Create("fake", object)->AddComponent<Engine::UI::RectTransform>();
        proto = Engine::SceneObject::Create("proto")->AddComponent<TestSlot>();
        view = object->AddComponent<FastSlotsScrollView>();
        view->Init(type, content, fake, proto, 0.5f, offsetVisible, 0.0f);
    }

    // The items must exist before SetActive, which takes the list by address and builds the pool
    // at once when the list is not empty.
    void Bind(int count) {
        FastSlotsScrollView::Refresh<Item>(items, count, nullptr, [](int i, Item& item) { item.index = i; });
        view->SetActive(&items, nullptr);
    }

    // Sets the position and runs a frame.
    void ScrollTo(float position) {
        if (scroll->horizontal())
            scroll->SetHorizontalNormalizedPosition(position);
        else
            scroll->SetVerticalNormalizedPosition(position);
        world.Tick();
    }

    // Inactive children are included, because slots past the end of the list are hidden but still
    // belong to the pool.
    std::vector<TestSlot*> Pool() const { return fake->sceneObject().GetComponentsInChildren<TestSlot>(true); }
    // The items the active pooled slots show, in pool order; -1 for a hidden slot.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (TestSlot* slot : Pool())
            shown.push_back(slot->sceneObject().activeSelf() ? slot->shown : -1);
        return shown;
    }
    int Draws() const {
        int draws = 0;
        for (TestSlot* slot : Pool())
            draws += slot->draws;
        return draws;
    }

    Halvo::Testing::TestWorld world;
    Engine::UI::ScrollRect* scroll = nullptr;
    Engine::UI::RectTransform* content = nullptr;
    Engine::UI::RectTransform* fake = nullptr;
    TestSlot* proto = nullptr;
    FastSlotsScrollView* view = nullptr;
    FastSlotsScrollView::SlotList items;
};

} // namespace

TEST_F(FastSlotsScrollViewTest, AMirroredVerticalListShowsItemZeroAtTheTop) {
    Build(FastScrollType::BackDirect, false);
    Bind(10);
    ScrollTo(1.0f);
    EXPECT_EQ(view->GetSlotsInView(), 3.5f);
    // 3.5 slots fit, so four are needed to cover the view and a fifth fills the gap when the first
    // is partly scrolled out.
    EXPECT_EQ(view->PoolSize(), 5u);
    EXPECT_EQ(content->rect().height, 1000.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(fake->sceneObject().transform().localPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(proto->sceneObject().activeSelf());

    ScrollTo(0.0f);
    // The travel is 10 - 3.5 = 6.5 slots, so the last step is 6. Items 6 to 9 are shown, the fifth
    // slot would need item 10 and is hidden, and the carrier sits 6 x 100 units down.
    EXPECT_EQ(Shown(), (std::vector<int>{6, 7, 8, 9, -1}));
    EXPECT_EQ(fake->sceneObject().transform().localPosition(), (Engine::Vector3{0.0f, -600.0f, 0.0f}));
}

TEST_F(FastSlotsScrollViewTest, ScrollingBothWaysReusesTheSamePoolAndRedrawsOnlyOnStepChanges) {
    Build(FastScrollType::ForfardDirect, true);
    Bind(20); // steps 0..16 over 16.5 slots of travel
    const std::vector<TestSlot*> pool = Pool();
    ASSERT_EQ(pool.size(), 5u);
    // One slot of travel as a normalized position: 20 items minus the 3.5 visible leave 16.5.
    const float step = 1.0f / 16.5f;

    std::vector<int> visited;
    for (int k = 0; k <= 16; ++k)
        visited.push_back(k);
    for (int k = 15; k >= 0; --k)
        visited.push_back(k);
    for (int k : visited) {
        // Half a step is added so the position lies well inside step k, where rounding cannot tip
        // it into a neighbour. At k = 16 this gives exactly 1, the end of the list, and the fifth
        // slot has no item 20 to show.
        ScrollTo(k * step + step * 0.5f);
        EXPECT_EQ(Pool(), pool) << "step " << k;
        EXPECT_EQ(Shown(), (std::vector<int>{k, k + 1, k + 2, k + 3, k == 16 ? -1 : k + 4})) << "step " << k;
        EXPECT_EQ(fake->sceneObject().transform().localPosition(), (Engine::Vector3{k * 100.0f, 0.0f, 0.0f}));
    }

    // A frame that stays on its step draws nothing once the forced frame after a change has passed.
    world.Tick();
    const int draws = Draws();
    world.Tick(0.02, 3);
    EXPECT_EQ(Draws(), draws);
    EXPECT_EQ(fake->sceneObject().transform().childCount(), 5);
}

TEST_F(FastSlotsScrollViewTest, TheOffsetShiftsTheStepBySlots) {
    Build(FastScrollType::ForfardDirect, true, 1.0f);
    Bind(20);
    // Half a slot of travel would be step 0; the offset of one slot makes it step 1.
    ScrollTo(0.5f / 16.5f);
    EXPECT_EQ(Shown().front(), 1);
}

TEST_F(FastSlotsScrollViewTest, AModifiedItemIsDrawnOnlyWhenItFallsOnThePool) {
    Build(FastScrollType::ForfardDirect, true);
    Bind(20);
    ScrollTo(0.0f);
    // Lets the forced redraws after the scroll pass, so the count taken next is a steady base.
    world.Tick(0.02, 2);
    const int before = Draws();

    // The pool shows items 0 to 4, so item 2 is redrawn once and loses its mark. Item 12 has no
    // slot and must keep its mark until it is scrolled into view.
    items[2]->Modify();
    items[12]->Modify();
    world.Tick();
    EXPECT_EQ(Draws(), before + 1);
    EXPECT_FALSE(items[2]->IsModified());
    EXPECT_TRUE(items[12]->IsModified());

    ScrollTo(10.5f / 16.5f); // step 10: items 10..14
    EXPECT_EQ(Shown()[2], 12);
    EXPECT_FALSE(items[12]->IsModified());
}

TEST_F(FastSlotsScrollViewTest, AShortListHasNoStepsAndHidesTheSpareSlots) {
    Build(FastScrollType::BackDirect, false);
    Bind(3);
    // Three items are shorter than the 3.5 slots visible, so there is no travel and the position
    // 0.3 must not move the carrier.
    ScrollTo(0.3f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, -1, -1}));
    EXPECT_EQ(fake->sceneObject().transform().localPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(FastSlotsScrollViewTest, AnEmptyListBuildsNoPool) {
    Build(FastScrollType::ForfardDirect, true);
    Bind(0);
    // With no items there is nothing to measure or to scroll over; the frames must pass without
    // creating slots or moving the position.
    world.Tick(0.02, 3);
    EXPECT_EQ(view->PoolSize(), 0u);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(FastSlotsScrollViewTest, ANewListOfAnotherLengthKeepsThePoolAndForcedRefreshRedrawsEverySlot) {
    Build(FastScrollType::ForfardDirect, true);
    Bind(20);
    const std::vector<TestSlot*> pool = Pool();
    Bind(8);
    ScrollTo(0.0f);
    EXPECT_EQ(Pool(), pool);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));

    world.Tick(0.02, 2);
    const int before = Draws();
    view->SetForceSlotRefresh();
    // Five slots are drawn in each of two frames, which makes 10; the third frame adds none.
    world.Tick(0.02, 3);
    EXPECT_EQ(Draws(), before + 10); // the step frame and the frame after it
    // The count of one per slot also shows that binding the shorter list did not reset the pool.
    view->ResetItems();
    for (TestSlot* slot : pool)
        EXPECT_EQ(slot->resets, 1);
}

TEST_F(FastSlotsScrollViewTest, TheInitRecordReachesEverySlotOfThePool) {
    Build(FastScrollType::ForfardDirect, true);
    auto record = std::make_shared<::Metagame::BaseRefreshInfo>();
    // Both callbacks may be null; the items are then created without being registered or filled
    // in.
    FastSlotsScrollView::Refresh<Item>(items, 10, nullptr, nullptr);
    view->SetActive(&items, record);
    for (TestSlot* slot : Pool())
        EXPECT_EQ(slot->initInfo, record);
}

TEST_F(FastSlotsScrollViewTest, ItemsAreKeptAtTheSameCountAndRegisteredEveryTime) {
    std::vector<UI::Metagame::EntityRefresher> refreshers;
    const FastSlotsScrollView::Registrator registrator = [&](int index, UI::Metagame::EntityRefresher refresher) {
        // Each full pass registers items 0, 1 and 2 in order, so the number collected so far
        // modulo 3 gives the expected index.
        EXPECT_EQ(index, static_cast<int>(refreshers.size() % 3));
        refreshers.push_back(std::move(refresher));
    };
    int created = 0;
    const std::function<void(int, Item&)> initer = [&](int, Item&) { ++created; };

    FastSlotsScrollView::Refresh<Item>(items, 3, registrator, initer);
    const BaseSlotWrapper* first = items[0].get();
    FastSlotsScrollView::Refresh<Item>(items, 3, registrator, initer);
    // The second pass has the same count, so it keeps the items and skips the initialiser but
    // still hands out new refreshers: 3 + 3 = 6.
    EXPECT_EQ(created, 3);
    EXPECT_EQ(items[0].get(), first);
    ASSERT_EQ(refreshers.size(), 6u);

    // Entry 4 is the second pass's callback for item 1.
    refreshers[4](nullptr);
    EXPECT_TRUE(items[1]->IsModified());
    // A callback kept past its item's list does nothing.
    FastSlotsScrollView::Refresh<Item>(items, 2, nullptr, initer);
    // The change from three items to two replaced the list, so this callback belongs to an item
    // that is gone and must not mark the new item 0.
    refreshers[0](nullptr);
    EXPECT_FALSE(items[0]->IsModified());
}

TEST_F(FastSlotsScrollViewTest, ScrollPositionsOfItemsAreClampedAndTheGlideEndsComplete) {
    Build(FastScrollType::ForfardDirect, true);
    Bind(20);
    // Both out-of-range indexes are clamped to an end of the list, and the position changes
    // without a frame in between.
    view->SetScrollToItem(100, 0.0f);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    view->SetScrollToItem(-5, 0.0f);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    // Centred: 10 - (0.5 x 3.5 - 0.5) over 16.5.
    view->SetScrollToItem(10, -0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 8.75f / 16.5f, 1e-5f);

    // Unlike SetScrollToItem, this moves over several frames, so it is incomplete until the clock
    // has run. The ten frames of 0.1 s give it one second to arrive exactly at 0.
    view->ScrollToItem(0, 0.0f);
    EXPECT_FALSE(view->IsScrollComplete());
    world.Tick(0.1, 10);
    EXPECT_TRUE(view->IsScrollComplete());
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(Shown().front(), 0);
}

TEST_F(FastSlotsScrollViewTest, AMirroredListPutsItsItemsFromTheOtherEnd) {
    Build(FastScrollType::BackDirect, false);
    Bind(10);
    view->SetScrollToItem(0, 0.0f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}
