/*
 * Routes map screen states through the controller and checks what shows afterwards: a tab page of
 * the main window, a camera move or the quest book. The fixture builds a small scene with a real
 * controller, main window and tabs, while pages, quest book, mission positions and camera are
 * doubles that note or answer what they are asked. A routing closes the quest book first; for a
 * tab state the main window then picks the page by the tab lists. Further tests cover the checker
 * that can hold a change back, the map going off under a tab, and the tab buttons.
 */
#include "ui/metagame/CheckWindowOpenedInfo.h"
#include "ui/metagame/ICameraScroller.h"
#include "ui/metagame/IQuestsWindow.h"
#include "ui/metagame/IStorylineMissionPositions.h"
#include "ui/metagame/MainWindow.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/OpenWindowInfo.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Data::FromScreen;
using Data::MapScreenState;
using UI::Metagame::MetaGameUIController;
using UI::Metagame::Windows::MainWindow::BaseWindow;
using UI::Metagame::Windows::MainWindow::BottomBarTab;
using UI::Metagame::Windows::MainWindow::BottomTab;
using UI::Metagame::Windows::MainWindow::CheckWindowOpenedInfo;
using UI::Metagame::Windows::MainWindow::MainWindow;
using UI::Metagame::Windows::MainWindow::OpenBaseWindowInfo;
using UI::Metagame::Windows::MainWindow::OpenWindowInfo;

namespace {

// A tab page that keeps the record it was opened with and shows exactly that state.
class TabPage final : public BaseWindow {
public:
    using BaseWindow::Open;
    // Keeps the last state even after the page closes, which is why IsWindowOpened also asks
    // whether the page is open.
    std::optional<MapScreenState> openedWith;
    std::optional<FromScreen> from;
    // Marks the page as open for any record, but takes state and origin from an OpenWindowInfo
    // alone; after another kind of record the fields keep their former values.
    void Open(const OpenBaseWindowInfo& info) override {
        BaseWindow::Open();
        if (const auto* open = dynamic_cast<const OpenWindowInfo*>(&info)) {
            openedWith = open->MapScreenState;
            from = open->FromScreen;
        }
    }
    // The state must match exactly: a page opened with Store_Market does not count as open for
    // Store, though the same page serves both. A record of another type gives false.
    bool IsWindowOpened(const OpenBaseWindowInfo& info) const override {
        const auto* check = dynamic_cast<const CheckWindowOpenedInfo*>(&info);
        return check && IsOpened() && openedWith == check->MapScreenState;
    }
};

class Quests final : public Engine::Component, public UI::Metagame::IQuestsWindow {
public:
    bool opened = false;
    std::optional<MapScreenState> openedWith;
    // Counts every call, also on a closed book, so a test can prove one close per routing.
    int closes = 0;
    void OpenByType(MapScreenState state) override {
        opened = true;
        openedWith = state;
    }
    void Close() override {
        opened = false;
        ++closes;
    }
    bool IsOpened() const override { return opened; }
};

// The positions differ in x, so the number in a recorded move tells which one was asked for: 1 is
// the first mission, 2 the current one.
constexpr Engine::Vector3 firstMission{1, 0, 0};
constexpr Engine::Vector3 currentMission{2, 0, 0};

class Storyline final : public Engine::Component, public UI::Metagame::IStorylineMissionPositions {
public:
    // Only the positions are asked here.
    void ResetMissionStates() override {}
    void SetMissionState(const std::string&, const UI::Map::StorylineMissionInfo&) override {}
    void SetMissionInfo(const std::string&, const UI::Map::StorylineMissionInfo&,
                        std::shared_ptr<::Metagame::BattleMissionInfo>) override {}
    Engine::Vector3 GetCurrentMissionPosition() const override { return currentMission; }
    Engine::Vector3 GetFirstMissionPosition() const override { return firstMission; }
    Engine::Vector3 GetMissionPosition(int index) const override { return {10.0f + index, 0, 0}; }
    Engine::Vector3 GetLibraryPosition() const override { return {7, 0, 0}; }
};

class Scroller final : public Engine::Component, public UI::Metagame::ICameraScroller {
public:
    // Each move is kept as method and whole x, such as "set:1"; y and z are dropped, as the
    // positions above leave them at 0.
    std::vector<std::string> moves;
    void ScrollToPosition(Engine::Vector3 p) override { moves.push_back("scroll:" + std::to_string(int(p.x))); }
    void SetToPosition(Engine::Vector3 p) override { moves.push_back("set:" + std::to_string(int(p.x))); }
    bool IsFarFromPosition(Engine::Vector3, bool, bool) const override { return false; }
};

// The map screen as a scene builds it: controller > main window > bar and tab pages, with the tab lists below.
class MapScreen : public ::testing::Test {
protected:
    struct Tab {
        std::string name;
        std::vector<MapScreenState> states;
    };
    // Scene data; Production_Storage listed twice, as a misconfigured scene could.
    const std::vector<Tab> tabLayout{
        {"laboratory",
         {MapScreenState::Laboratory, MapScreenState::Laboratory_Bombs, MapScreenState::Laboratory_Potions,
          MapScreenState::Laboratory_Researches, MapScreenState::Laboratory_PlayerHelpers}},
        {"smithy",
         {MapScreenState::Smithy, MapScreenState::Smithy_Hero_Alesha, MapScreenState::Smithy_Hero_Dobrynya,
          MapScreenState::Smithy_Hero_Ilya}},
        {"chests", {MapScreenState::Chests, MapScreenState::Production_Storage}},
        {"production",
         {MapScreenState::Production_Storage, MapScreenState::Production_Mine, MapScreenState::Production_Ferma,
          MapScreenState::Production_Quarry, MapScreenState::Production_Library}},
        {"store",
         {MapScreenState::Store, MapScreenState::Store_Events, MapScreenState::Store_Market,
          MapScreenState::Store_Subscription, MapScreenState::Store_Lottery}},
        {"stash", {MapScreenState::Stash}},
        {"tournament", {MapScreenState::GameTournament, MapScreenState::GameTournament_Reward}},
    };

    // World and root come before the components, since quests and storyline are added to root by
    // their initialisers, which run in the order of declaration.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    MetaGameUIController* controller = nullptr;
    MainWindow* mainWindow = nullptr;
    // Both lists follow the order of tabLayout, so pages[1] and buttons[1] are the smithy and
    // buttons[4] is the store.
    std::vector<TabPage*> pages;
    std::vector<BottomTab*> buttons;
    Quests* quests = root->AddComponent<Quests>();
    Storyline* storyline = root->AddComponent<Storyline>();
    Scroller* scroller = nullptr;

    MapScreen() {
        // The camera gets an object of its own because that object is switched off while the main
        // window is open; on root it would take the rest of the scene with it.
        auto* scrollerObject = Engine::SceneObject::Create("camera", root);
        scroller = scrollerObject->AddComponent<Scroller>();
        auto* windowObject = Engine::SceneObject::Create("main", root);
        // Inactive until the tabs and the bar are set, so the main window wakes with its full
        // list.
        windowObject->SetActive(false);
        mainWindow = windowObject->AddComponent<MainWindow>();
        auto* barObject = Engine::SceneObject::Create("bar", windowObject);
        auto* bar = barObject->AddComponent<BaseWindow>();
        std::vector<BottomBarTab> tabs;
        for (const auto& tab : tabLayout) {
            auto* page = Engine::SceneObject::Create(tab.name, windowObject)->AddComponent<TabPage>();
            auto* tabObject = Engine::SceneObject::Create(tab.name + "-tab", barObject);
            auto* button = tabObject->AddComponent<BottomTab>();
            // The tab gets its button and no other view; the tests need just the button, to press
            // it and to read whether it can be pressed.
            button->SetViews(nullptr, nullptr, tabObject->AddComponent<Engine::UI::Button>(), nullptr, 10, 20);
            pages.push_back(page);
            buttons.push_back(button);
            tabs.push_back({page, button, tab.states});
        }
        mainWindow->SetTabs(std::move(tabs));
        mainWindow->SetBottomBar(bar, 0.2f);
        windowObject->SetActive(true);
        // Added once the window is complete, and wired before the tick, so Start runs with the
        // parts in place.
        controller = root->AddComponent<MetaGameUIController>();
        controller->SetMainWindow(mainWindow);
        controller->SetQuestsWindow(quests);
        controller->SetStorylineUIController(storyline);
        controller->SetCameraScroller(scroller);
        world.Tick(); // Start: the main window finds its map provider
    }

    // The one tab page showing, or "".
    std::string ShownPage() const {
        // Joins the names with "+" if several pages are open, so a page that was not closed shows
        // up as "smithy+store" and fails the comparison with one name.
        std::string shown;
        for (auto* page : pages)
            if (page->IsOpened())
                shown += (shown.empty() ? "" : "+") + page->name();
        return shown;
    }
};

struct Route {
    MapScreenState state;
    std::string page;   // the tab page left showing, "" for none
    std::string camera; // the camera move, "" for none
    bool quests;        // the quest book opened with the state
};

// Every value of the enumeration and what routing it does.
const std::vector<Route> routes{
    {MapScreenState::Laboratory, "laboratory", "", false},
    {MapScreenState::Smithy, "smithy", "", false},
    {MapScreenState::Chests, "chests", "", false},
    {MapScreenState::Production_Storage, "production", "", false}, // the last tab listing it
    {MapScreenState::Store, "store", "", false},
    {MapScreenState::Battle, "", "", false},
    {MapScreenState::Production_Mine, "production", "", false},
    {MapScreenState::Production_Ferma, "production", "", false},
    {MapScreenState::Raids, "", "set:1", false},
    {MapScreenState::Unknown, "", "", false},
    {MapScreenState::Smithy_Hero_Alesha, "smithy", "", false},
    {MapScreenState::Smithy_Hero_Dobrynya, "smithy", "", false},
    {MapScreenState::Smithy_Hero_Ilya, "smithy", "", false},
    {MapScreenState::StoryMission, "", "set:2", false},
    {MapScreenState::Laboratory_Bombs, "laboratory", "", false},
    {MapScreenState::Laboratory_Potions, "laboratory", "", false},
    {MapScreenState::Laboratory_Researches, "laboratory", "", false},
    {MapScreenState::Stash, "stash", "", false},
    {MapScreenState::DailyQuest, "", "", true},
    {MapScreenState::Production_Quarry, "production", "", false},
    {MapScreenState::CalendarQuest, "", "", true},
    {MapScreenState::Store_Events, "store", "", false},
    {MapScreenState::Store_Market, "store", "", false},
    {MapScreenState::Store_Subscription, "store", "", false},
    {MapScreenState::Laboratory_PlayerHelpers, "laboratory", "", false},
    {MapScreenState::Store_Lottery, "store", "", false},
    {MapScreenState::GameTournament, "tournament", "", false},
    {MapScreenState::GameTournament_Reward, "tournament", "", false},
    {MapScreenState::Production_Library, "production", "", false},
    {static_cast<MapScreenState>(29), "", "", false},
    {static_cast<MapScreenState>(-1), "", "", false},
};

} // namespace

TEST_F(MapScreen, EveryStateRoutesToItsTabCameraMoveOrQuestBookFromAnOpenQuestBook) {
    for (const auto& route : routes) {
        const int value = static_cast<int>(route.state);
        // Tells which row failed, as a number, because the last two rows are plain numbers cast to
        // the enumeration.
        SCOPED_TRACE("state " + std::to_string(value));
        // Each row starts from the same point, whatever the row before it opened: no page, no
        // moves noted, the book open with no state.
        mainWindow->Close();
        scroller->moves.clear();
        quests->opened = true; // every route starts by closing the book
        quests->openedWith.reset();
        const int closesBefore = quests->closes;

        controller->OpenWindowByType(route.state, FromScreen::ShortOfMoney);

        EXPECT_EQ(quests->closes, closesBefore + 1);
        EXPECT_EQ(ShownPage(), route.page);
        EXPECT_EQ(controller->IsMainWindowOpened(), !route.page.empty());
        // The whole list is compared, so a second move or an unexpected one fails as well.
        EXPECT_EQ(scroller->moves,
                  route.camera.empty() ? std::vector<std::string>{} : std::vector<std::string>{route.camera});
        EXPECT_EQ(quests->opened, route.quests);
        if (route.quests) {
            EXPECT_EQ(quests->openedWith, route.state);
        }
        if (!route.page.empty()) {
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (pages[i]->name() == route.page) {
                    // The page may still hold a state from an earlier row, so this proves that it
                    // was opened anew, also when two rows in a row share a page, as Store_Events
                    // and Store_Market do.
                    EXPECT_EQ(pages[i]->openedWith, route.state);
                    EXPECT_EQ(pages[i]->from, FromScreen::ShortOfMoney) << "the origin reaches the page";
                }
            // Asked the way the loop opened it, the tournament and library states included.
            EXPECT_TRUE(controller->IsWindowOpened(route.state));
        } else {
            // False even for the quest states, whose book is open by now: the question is about
            // tab pages.
            EXPECT_FALSE(controller->IsWindowOpened(route.state));
        }
    }
}

TEST_F(MapScreen, AVetoStopsTheChangeAndTheDeferredRoutingRunsLaterWithoutAskingAgain) {
    // The controller hands the checker the routing as an action; returning false stops the change,
    // and whoever kept the action may run it later.
    std::function<void()> deferred;
    int asked = 0;
    controller->SetPreChangeWindowChecker([&](std::function<void()> action) {
        ++asked;
        deferred = std::move(action);
        return false;
    });
    controller->OpenStore();
    EXPECT_EQ(ShownPage(), "");
    EXPECT_FALSE(controller->IsMainWindowOpened());
    // Calling an empty std::function would throw, so the test stops here if no action was handed
    // over.
    ASSERT_TRUE(deferred);

    // The kept action goes straight to the routing. If it asked again, this checker would refuse
    // again and the store could not open.
    deferred();
    EXPECT_EQ(ShownPage(), "store");
    EXPECT_EQ(asked, 1);

    // This checker drops the action and returns true, so the page that opens comes from the
    // controller's own call.
    controller->SetPreChangeWindowChecker([&](std::function<void()>) { return true; });
    controller->OpenWindowByItem(::Metagame::MetagameTablesData::ItemType::BombItem, "unused");
    EXPECT_EQ(ShownPage(), "laboratory") << "a checker that agrees lets it through at once";
    controller->SetPreChangeWindowChecker({});
    // The item type is enough to find the page: BombItem and PotionItem lead to the laboratory,
    // DobrynyaShouldersItem to the smithy.
    controller->OpenWindowByItem(::Metagame::MetagameTablesData::ItemType::DobrynyaShouldersItem, "");
    EXPECT_EQ(ShownPage(), "smithy");
    controller->OpenWindowByItem(::Metagame::MetagameTablesData::ItemType::PotionItem, "");
    EXPECT_EQ(ShownPage(), "laboratory");
}

TEST_F(MapScreen, TheMainWindowSwitchesTheMapOffWhileOpenAndTheTabButtonsOpenTheirFirstState) {
    // Store_Market is the third state of its tab, so the selected button is the store's although
    // that button itself opens Store.
    controller->OpenWindowByType(MapScreenState::Store_Market);
    EXPECT_FALSE(scroller->sceneObject().activeSelf()) << "the map camera is off under a tab";
    EXPECT_FALSE(controller->IsMapScreenOpened());
    EXPECT_FALSE(buttons[4]->button()->interactable()) << "the selected tab is not clickable";

    // Invokes the click event directly, without a pointer. Changing from one tab to another also
    // has to free the button of the tab left behind.
    buttons[1]->button()->onClick().Invoke();
    EXPECT_EQ(ShownPage(), "smithy");
    EXPECT_EQ(pages[1]->openedWith, MapScreenState::Smithy) << "a tab button opens its first state";
    EXPECT_TRUE(buttons[4]->button()->interactable());

    mainWindow->Close();
    EXPECT_TRUE(scroller->sceneObject().activeSelf());
    EXPECT_TRUE(controller->IsMapScreenOpened());
}
