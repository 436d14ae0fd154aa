/*
 * Checks a tab strip that keeps one selected index and tells its tabs about changes, then the tabs
 * that resize themselves or fade a page, and a scroll rectangle that pins its handle size. The
 * strip tests use tabs that write each call into one shared journal, clear it after the preparing
 * selection and compare what the next call adds. The entries tell the paths apart: "set" is
 * immediate, "select" is animated and "slide" is animated with a direction. The other tests
 * advance frames to read sizes and alphas, also partway through an animation.
 */
#include "ui/elements/TabsController.h"
#include "ui/elements/BaseTabElement.h"
#include "ui/elements/ScrollRect_fix.h"
#include "ui/elements/TabShifted.h"
#include "ui/elements/TabShiftedPage.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using UI::Elements::BaseTabElement;
using UI::Elements::TabsController;

namespace {

// A tab that notes what it was told: "set:1", "select:0", "slide:1:-1".
class NotedTab final : public BaseTabElement {
public:
    // Borrowed from the fixture. While it is null, calls are not recorded.
    std::vector<std::string>* journal = nullptr;
    int index = 0;
    void SetSelect(bool select) override { Note("set:" + std::to_string(select)); }
    void Select(bool select) override { Note("select:" + std::to_string(select)); }
    void Select(bool select, int direction) override {
        Note("slide:" + std::to_string(select) + ":" + std::to_string(direction));
    }

private:
    // Puts the tab's index in front, so Select(true, -1) on tab 4 becomes "4 slide:1:-1". The flag
    // reads 1 or 0 because std::to_string converts a bool to int.
    void Note(const std::string& what) {
        if (journal)
            journal->push_back(std::to_string(index) + " " + what);
    }
};

class TabsControllerTest : public ::testing::Test {
protected:
    // Builds a strip and makes its tabs the current ones. Tabs whose index is in the hidden set
    // are deactivated before the controller receives the list. Earlier strips remain in the scene
    // with the same journal, and the journal is not cleared here, so a test clears it just before
    // the call it wants to observe.
    TabsController* MakeStrip(int count, const std::set<int>& hidden = {}) {
        auto* root = Engine::SceneObject::Create("strip");
        auto* controller = root->AddComponent<TabsController>();
        std::vector<BaseTabElement*> elements;
        tabs.clear();
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::SceneObject::Create("tab" + std::to_string(i), root);
            auto* tab = object->AddComponent<NotedTab>();
            tab->journal = &journal;
            tab->index = i;
            object->SetActive(!hidden.contains(i));
            tabs.push_back(tab);
            // The same tabs go into two lists: the fixture's keeps the concrete type for the
            // tests, the local one has the base type that the controller takes.
            elements.push_back(tab);
        }
        controller->SetTabs(elements);
        return controller;
    }

    // What the selected tab was told last.
    std::string Last() const { return journal.empty() ? "" : journal.back(); }

    Halvo::Testing::Scenario scenario;
    std::vector<NotedTab*> tabs;
    std::vector<std::string> journal;
};

// A move to a higher index slides 1 and to a lower one -1, but the sign flips once the distance
// exceeds half the count. Half of an odd count goes to the even neighbour: 2 for three tabs, 2 for
// five, 4 for seven. So of seven tabs, 0 to 4 slides 1 and 0 to 5 slides -1. Of four tabs, 3 to 0
// has distance 3, more than 2, and slides 1 across the end.
TEST_F(TabsControllerTest, TheSlideDirectionGoesTheShorterWayAroundTheStrip) {
    struct Case {
        int count;
        int from;
        int to;
        std::string told;
    };
    const std::vector<Case> cases{
        {5, 0, 4, "4 slide:1:-1"}, // half 2, distance 4: around the end
        {5, 0, 2, "2 slide:1:1"},  {4, 3, 0, "0 slide:1:1"}, {4, 0, 2, "2 slide:1:1"},
        {4, 2, 0, "0 slide:1:-1"}, {3, 0, 2, "2 slide:1:1"}, // half of 3 is 2
        {7, 0, 5, "5 slide:1:-1"}, {7, 0, 4, "4 slide:1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " tabs, " + std::to_string(c.from) + " to " + std::to_string(c.to));
        auto* controller = MakeStrip(c.count);
        controller->SetSelectTab(c.from);
        // Drops the entries of the preparing selection, so the size check below counts one entry
        // per tab from a single call.
        journal.clear();
        controller->SelectTabWithDirection(c.to);
        EXPECT_EQ(controller->selectedIndex(), c.to);
        EXPECT_EQ(Last(), c.told);
        EXPECT_EQ(journal.size(), static_cast<std::size_t>(c.count)) << "every tab hears the same direction";
    }
}

// The direction is that of the step, not the shorter way around. From 0 over hidden 1 and 2 to 3
// of four tabs, a distance of 3 would flip to -1 by the rule above, yet the next step reports 1.
// With the other tabs hidden, the search finds no new tab, so the journal stays empty and Last()
// returns "".
TEST_F(TabsControllerTest, NextAndPreviousSkipHiddenTabsAndWrap) {
    struct Case {
        std::string name;
        std::set<int> hidden;
        int from;
        bool next;
        int selected;
        std::string told;
    };
    const std::vector<Case> cases{
        {"next over two hidden", {1, 2}, 0, true, 3, "3 slide:1:1"},
        {"next wraps from the last", {1, 2}, 3, true, 0, "0 slide:1:1"},
        {"previous over two hidden", {1, 2}, 3, false, 0, "0 slide:1:-1"},
        {"previous wraps from the first", {}, 0, false, 3, "3 slide:1:-1"},
        {"all others hidden: nothing changes", {1, 2, 3}, 0, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* controller = MakeStrip(4, c.hidden);
        controller->SetSelectTab(c.from);
        journal.clear();
        if (c.next)
            controller->SelectNextTab();
        else
            controller->SelectPrevTab();
        EXPECT_EQ(controller->selectedIndex(), c.selected);
        EXPECT_EQ(Last(), c.told);
    }
}

// The animated calls return early for the current index, while SetSelectTab tells each tab again.
// It tells the deselected ones first and the selected one last, an order that Last() relies on.
// Index 3 of three tabs and index -1 change neither the selection nor the tabs.
TEST_F(TabsControllerTest, SelectingTheSelectedTabAnimatesNothingButSettingItReappliesTheState) {
    auto* controller = MakeStrip(3);
    controller->SetSelectTab(1);
    journal.clear();
    controller->SelectTab(1);
    controller->SelectTab(1, 1);
    EXPECT_TRUE(journal.empty());
    controller->SetSelectTab(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"0 set:0", "2 set:0", "1 set:1"}));
    journal.clear();
    controller->SetSelectTab(3);
    controller->SelectTab(-1, 1);
    EXPECT_TRUE(journal.empty()) << "out of range: ignored";
    EXPECT_TRUE(controller->IsSelected(1));
}

// Unlike the immediate call and the one with a direction, the plain animated call does not ignore
// a bad index: with 5 of two tabs, both hear a deselect and neither counts as selected.
TEST_F(TabsControllerTest, AnAnimatedSelectionOutOfRangeDeselectsEveryTab) {
    auto* controller = MakeStrip(2);
    controller->SetSelectTab(0);
    journal.clear();
    controller->SelectTab(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"0 select:0", "1 select:0"}));
    EXPECT_FALSE(controller->IsSelected(0));
    EXPECT_FALSE(controller->IsSelected(1));
}

// The first frame runs the controller's start, which picks tab 0 only if nothing is selected yet.
// A choice made before that frame, here tab 2, must survive it.
TEST_F(TabsControllerTest, TheStartSelectsTheFirstTabUnlessOneWasChosenBefore) {
    auto* first = MakeStrip(3);
    scenario.Tick();
    EXPECT_EQ(first->selectedIndex(), 0);
    auto* chosen = MakeStrip(3);
    chosen->SetSelectTab(2);
    scenario.Tick();
    EXPECT_EQ(chosen->selectedIndex(), 2);
}

// With news on tabs 2 and 3 the lowest index wins; without news, or with the option off, the strip
// opens on tab 0. Each tab gets a badge, so it is the refreshed state that counts and not the
// badge being there. Opening applies the state at once, hence "set" and not "select".
TEST_F(TabsControllerTest, OpenStartsOnTheFirstTabWithNewsWhenAsked) {
    using UI::Metagame::Windows::MainWindow::View::SimpleNewsIndicatorView;
    struct Case {
        bool option;
        std::set<int> news;
        int selected;
    };
    for (const auto& c : std::vector<Case>{{true, {2, 3}, 2}, {true, {}, 0}, {false, {2}, 0}}) {
        SCOPED_TRACE(c.selected);
        auto* controller = MakeStrip(4);
        controller->SetOpenFirstNewsIndicatorTab(c.option);
        for (int i = 0; i < 4; ++i) {
            auto* badge = tabs[static_cast<std::size_t>(i)]->sceneObject().AddComponent<SimpleNewsIndicatorView>();
            if (c.news.contains(i))
                badge->Refresh(true);
        }
        controller->Open();
        EXPECT_EQ(controller->selectedIndex(), c.selected);
        EXPECT_EQ(Last(), std::to_string(c.selected) + " set:1");
    }
}

// An index of -1 means no selection. With a count of zero there is nothing to wrap around, so
// stepping, opening and starting must each cope with an empty list.
TEST_F(TabsControllerTest, TheStepsOfAnEmptyStripSelectNothing) {
    auto* controller = MakeStrip(0);
    controller->SelectNextTab();
    controller->SelectPrevTab();
    controller->Open();
    scenario.Tick();
    EXPECT_EQ(controller->selectedIndex(), -1);
}

struct ShiftedParts {
    Engine::UI::RectTransform* rect;
    UI::Elements::TabShifted* tab;
};

// Hands back the concrete tab through the out pointer and the base pointer in the result. The
// object is left inactive so the caller can still add a listener or a page; the caller has to
// activate it.
template <class T> ShiftedParts MakeShifted(T** made, Engine::SceneObject* parent = nullptr) {
    auto* object = Engine::SceneObject::Create("tab", parent);
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({200.0f, 80.0f});
    auto* tab = object->AddComponent<T>();
    tab->SetRect(rect);
    *made = tab;
    return {rect, tab};
}

// The selected width is the base 200 plus a shift of 100, and the height stays 80. SetSelect
// reaches 300 without a frame and raises no event. The animated change is between the two widths
// after 0.1 s and has ended by 0.3 s. The event comes once, when Select turns a deselected tab on.
TEST(TabShiftedTest, ASelectedTabIsWiderByItsShiftAtOnceOrAnimated) {
    Halvo::Testing::Scenario scenario;
    UI::Elements::TabShifted* tab = nullptr;
    auto parts = MakeShifted(&tab);
    int selectedEvents = 0;
    tab->selectedEvent().AddListener([&] { ++selectedEvents; });
    tab->sceneObject().SetActive(true);

    tab->SetSelect(true);
    EXPECT_EQ(parts.rect->sizeDelta(), (Engine::Vector2{300.0f, 80.0f}));
    tab->Select(true);
    EXPECT_EQ(selectedEvents, 0) << "already selected";

    tab->Select(false);
    scenario.Tick(0.1);
    EXPECT_GT(parts.rect->sizeDelta().x, 200.0f);
    EXPECT_LT(parts.rect->sizeDelta().x, 300.0f);
    scenario.Tick(0.1, 2);
    EXPECT_EQ(parts.rect->sizeDelta(), (Engine::Vector2{200.0f, 80.0f}));
    tab->Select(true);
    EXPECT_EQ(selectedEvents, 1);
    scenario.Tick(0.1, 3);
    EXPECT_EQ(parts.rect->sizeDelta(), (Engine::Vector2{300.0f, 80.0f}));
}

// Deselecting marks the page closed at once, while its alpha still needs 0.5 s to reach zero; the
// frames here add up to 0.75 s. Later the page is opened directly, behind the tab's back.
// SetSelect(false) must then close it although the tab is already deselected, so it may not return
// early on an unchanged state, and the alpha drops without a frame.
TEST(TabShiftedPageTest, ThePageFadesWithAnAnimatedChangeAndClosesAtOnceEvenWhenAlreadyDeselected) {
    Halvo::Testing::Scenario scenario;
    UI::Elements::TabShiftedPage* tab = nullptr;
    MakeShifted(&tab);
    auto* pageObject = Engine::SceneObject::Create("page");
    auto* page = pageObject->AddComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
    tab->SetPage(page);
    tab->sceneObject().SetActive(true);
    EXPECT_EQ(tab->GetPage(), page);

    tab->Select(true);
    EXPECT_TRUE(page->IsOpenedSelf());
    tab->Select(false);
    EXPECT_FALSE(page->IsOpenedSelf());
    scenario.Tick(0.25);
    EXPECT_GT(page->canvasGroup()->alpha(), 0.0f) << "a 0.5 s fade is halfway";
    scenario.Tick(0.25, 2);
    EXPECT_FLOAT_EQ(page->canvasGroup()->alpha(), 0.0f);

    page->Open();
    tab->SetSelect(false);
    EXPECT_FALSE(page->IsOpenedSelf());
    EXPECT_FLOAT_EQ(page->canvasGroup()->alpha(), 0.0f);
}

// The first frame sets the handle size to 0 and the step count to 2000. A size of 0.5 written from
// outside lasts until the next Rebuild, which puts it back to 0.
TEST(ScrollRectFixTest, TheVerticalHandleStaysAtItsSmallestSize) {
    Halvo::Testing::Scenario scenario;
    auto* object = Engine::SceneObject::Create("scroll");
    object->AddComponent<Engine::UI::RectTransform>();
    auto* scroll = object->AddComponent<UI::Elements::ScrollRect_fix>();
    auto* bar = Engine::SceneObject::Create("bar", object)->AddComponent<Engine::UI::Scrollbar>();
    scroll->SetVerticalScrollbar(bar);
    scenario.Tick();
    EXPECT_FLOAT_EQ(bar->size(), 0.0f);
    EXPECT_EQ(bar->numberOfSteps(), 2000);
    bar->SetSize(0.5f);
    scroll->Rebuild();
    EXPECT_FLOAT_EQ(bar->size(), 0.0f);
}

} // namespace
