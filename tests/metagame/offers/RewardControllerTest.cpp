/*
 * Runs the reward controller over a whole scene of reward pop-ups and checks which one it chooses,
 * what the buttons lead to and how several rewards queue up. Show() starts a reward and returns
 * its promise, Press() clicks a button, and both run a few frames so that the follow-up work gets
 * done. The promise completes when the player closes the dialog, except for the helper window,
 * which does not hold it up. After a reward closes, its pooled cells must be back in the purgatory
 * and hidden, which ExpectAllReturnedHidden() checks.
 */
#include "tests/metagame/offers/RewardTestSupport.h"

#include "platform/ui/LocalizedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Halvo::Core::Asyncs::Promise;
using Metagame::Offers::OfferItem;
using Metagame::Offers::RedirectMapping;

// The first value is the caption that the Ok button takes when this redirect is passed.
const RedirectMapping ToStore{"Test/GoToStore", "store", Data::MapScreenState::Store};

class RewardControllerTest : public Metagame::Offers::Testing::RewardFixture {
protected:
    explicit RewardControllerTest(bool currencyTemplate = true)
        : RewardFixture(currencyTemplate) {
        // Counts the times the main window is asked to open, which is how a followed redirect
        // shows.
        mainWindow().openAction().AddListener([this] { ++mainOpens; });
    }

    // Runs three frames of 0.02 s after the call, so the dialog is up, or the failure has come
    // through, before the caller looks. A test that needs the first frames calls ShowDialog
    // itself.
    Promise<> Show(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect = std::nullopt,
                   std::vector<OfferItem> owned = {}) {
        auto shown = controller().ShowDialog(std::move(items), std::move(redirect), std::move(owned));
        world.Tick(0.02, 3);
        return shown;
    }
    // Invokes the click directly, without a pointer. The three frames after it let the dialog
    // close and, if another reward waits, let that one open.
    void Press(const std::string& path) {
        Button(path).onClick().Invoke();
        world.Tick(0.02, 3);
    }
    // What the views under a place show, in order.
    std::vector<std::string> Shown(std::string_view path) const {
        std::vector<std::string> shown;
        for (auto* cell : Cells(path))
            shown.push_back(Shows(cell));
        return shown;
    }
    // Every copied cell waits hidden in the purgatory.
    void ExpectAllReturnedHidden() const {
        for (auto* cell : AllCells()) {
            EXPECT_EQ(cell->transform().parent(), &Place("Purgatory"));
            EXPECT_FALSE(Visible(cell));
        }
    }
    // A promise that ended with an error also counts as done; GetResult() is what tells the two
    // apart.
    static bool Done(const Promise<>& promise) { return promise.GetAwaiter()->IsCompleted(); }

    int mainOpens = 0;
};

// Passes false, which leaves the prototype out of the currency cell factory, so making a currency
// cell fails while equipment cells still work.
class RewardControllerFailingTest : public RewardControllerTest {
protected:
    RewardControllerFailingTest()
        : RewardControllerTest(false) {}
};

// A building wins over currencies, and a currency wins over a helper; helpers get their own window
// if nothing else is shown. Equipment cells go before currency cells, whatever the order of the
// items.
TEST_F(RewardControllerTest, ChoosesOnePresentationByTheItems) {
    // This local name hides the fixture's Shows() inside the test, so cell texts are read through
    // Shown().
    enum class Shows { Window, Building, Helper };
    struct Case {
        const char* name;
        std::vector<OfferItem> items;
        Shows shows;
        std::vector<std::string> cells; // under the chosen layout
        const char* layout;             // the one active layout, or none
    };
    const Case cases[] = {
        {"no items: the window with no cells and no layout", {}, Shows::Window, {}, nullptr},
        {"two helpers: the first one's window", {{"Helper_Wolf", 1}, {"Helper_Bear", 1}}, Shows::Helper, {}, nullptr},
        {"a helper and a currency: the currency alone",
         {{"Helper_Wolf", 1}, {"Currency_Gold", 100}},
         Shows::Window,
         {"currency 100"},
         "RewardWindow/Small"},
        {"a building and currencies: the building alone",
         {{"Currency_Gold", 100}, {"Building_Quarry", 2}, {"Currency_Emerald", 5}},
         Shows::Building,
         {},
         nullptr},
        {"equipment before currencies, unknown items left out",
         {{"Currency_Gold", 100}, {"Unknown", 1}, {"Alesha_Sword", 1}},
         Shows::Window,
         {"equipment", "currency 100"},
         "RewardWindow/Small"},
    };
    // The cases share one scene, so each has to close what it opened, or the next reward would
    // wait in line behind it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = Show(c.items);
        EXPECT_EQ(Dialog("RewardWindow").isPending(), c.shows == Shows::Window);
        EXPECT_EQ(Dialog("BuildingDialog").isPending(), c.shows == Shows::Building);
        // The fader is locked for the building dialog alone; the reward window leaves it free.
        EXPECT_EQ(fader().isLocked(), c.shows == Shows::Building);
        const auto& state = Find<Metagame::Offers::LotteryRewardHelperStateStandIn>();
        EXPECT_EQ(state.opened(), c.shows == Shows::Helper);
        if (c.shows == Shows::Helper) {
            EXPECT_TRUE(Done(shown)) << "the grant does not wait for the helper's window";
            EXPECT_EQ(state.reward(), &helperRewards.at("Helper_Wolf"));
            // The promise is already done here, but the window is still open and would carry over
            // into the next case.
            Find<Metagame::Offers::RewardPlayerHelperWindow>().Close();
            continue;
        }
        EXPECT_FALSE(Done(shown));
        if (c.shows == Shows::Building) {
            EXPECT_TRUE(Active("BuildingDialog/Quarry"));
            EXPECT_FALSE(Active("BuildingDialog/Mine"));
            Press("BuildingDialog/Close");
        } else {
            // With no layout the right side is false, so the empty reward is expected to leave
            // both layouts inactive.
            EXPECT_EQ(Active("RewardWindow/Small"), c.layout && std::string(c.layout) == "RewardWindow/Small");
            EXPECT_FALSE(Active("RewardWindow/Large"));
            if (c.layout) {
                EXPECT_EQ(Shown(std::string(c.layout) + "/Items"), c.cells);
            }
            Press("RewardWindow/Close");
        }
        EXPECT_TRUE(Done(shown));
        EXPECT_FALSE(fader().isLocked());
        ExpectAllReturnedHidden();
    }
}

// The two dialogs differ on a plain Ok: the reward window closes the offers, while the building
// dialog closes them only along with a redirect. Close leaves the offers open in both, even if a
// redirect was passed.
TEST_F(RewardControllerTest, OkClosesTheOffersAndFollowsTheRedirectCloseDoesNeither) {
    struct Case {
        const char* name;
        std::vector<OfferItem> items;
        const char* dialog;
        const char* button;
        bool redirect;
        bool offersClosed;
        bool redirected;
    };
    const std::vector<OfferItem> gold = {{"Currency_Gold", 100}};
    const std::vector<OfferItem> quarry = {{"Building_Quarry", 2}};
    const Case cases[] = {
        {"window, ok without a redirect", gold, "RewardWindow", "Ok", false, true, false},
        {"window, ok with a redirect", gold, "RewardWindow", "Ok", true, true, true},
        {"window, close", gold, "RewardWindow", "Close", true, false, false},
        {"building, ok without a redirect: the offers stay", quarry, "BuildingDialog", "Ok", false, false, false},
        {"building, ok with a redirect", quarry, "BuildingDialog", "Ok", true, true, true},
        {"building, close", quarry, "BuildingDialog", "Close", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters run on through the cases, so each case checks the difference from here.
        const int closes = offersWindow().closeCount();
        const int opens = mainOpens;
        const auto shown = Show(c.items, c.redirect ? std::optional(ToStore) : std::nullopt);
        // The reward window's label is a plain Text, read by its text. The building dialog's label
        // is a LocalizedText, read by its term, so the check does not depend on a translation.
        const std::string caption =
            std::string(c.dialog) == "RewardWindow"
                ? Place("RewardWindow/Ok/Label").sceneObject().GetComponent<Engine::UI::Text>()->text()
                : Place("BuildingDialog/Ok/Label").sceneObject().GetComponent<Engine::UI::LocalizedText>()->term();
        const char* defaultCaption = std::string(c.dialog) == "RewardWindow" ? "Test/Collect" : "Test/Ok";
        EXPECT_EQ(caption, c.redirect ? "Test/GoToStore" : defaultCaption);
        Press(std::string(c.dialog) + "/" + c.button);
        EXPECT_TRUE(Done(shown));
        EXPECT_EQ(offersWindow().closeCount() - closes, c.offersClosed ? 1 : 0);
        EXPECT_EQ(mainOpens - opens, c.redirected ? 1 : 0);
        EXPECT_FALSE(fader().isLocked());
        ExpectAllReturnedHidden();
    }
}

// Seven cells fall into the layout for 5 to 8. Cells 0 to 4 appear 0.05 s apart, so cell 4 comes
// about 0.2 s after cell 0, and cells 5 and 6 come in the same frame as cell 4.
TEST_F(RewardControllerTest, SevenCellsAreRevealedFiveStepsApartTheLastTogether) {
    EXPECT_FALSE(controller().isWindowVisible());
    // Called directly and not through Show(), whose frames could already start the reveal that is
    // timed below. The layout and the cells are in place before a frame has run.
    const auto shown = controller().ShowDialog({{"Alesha_Sword", 0},
                                                {"Alesha_Sword", 1},
                                                {"Alesha_Sword", 2},
                                                {"Currency_Gold", 1},
                                                {"Currency_Emerald", 2},
                                                {"Currency_Helper_Wolf", 3},
                                                {"Currency_LotteryTickets", 4}},
                                               std::nullopt, {});
    EXPECT_TRUE(Active("RewardWindow/Large"));
    EXPECT_FALSE(Active("RewardWindow/Small"));
    const auto cells = Cells("RewardWindow/Large/Items");
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(Shown("RewardWindow/Large/Items"),
              (std::vector<std::string>{"equipment", "equipment", "equipment", "currency 1", "currency 2", "currency 3",
                                        "currency 4"}));

    // The reveal starts when the window's opening enables its trigger; a frame of 0.01 s at a time after that.
    const double frame = 0.01;
    // Waits at most ten frames for the opening animation to enable the trigger; the assertion
    // after the loop reports a trigger that never came.
    int frames = 0;
    while (!Active("RewardWindow/OpenPageTrigger") && frames++ < 10)
        world.Tick(frame);
    ASSERT_TRUE(Active("RewardWindow/OpenPageTrigger"));
    // A value of -1 marks a cell not seen yet. The first sighting is stored once and not
    // overwritten.
    std::vector<double> revealed(cells.size(), -1.0);
    bool visibleBeforeAny = false;
    double now = 0.0;
    // Sixty frames make 0.6 s, well past the roughly 0.2 s between the first and the last cell.
    for (int step = 0; step < 60; ++step) {
        bool any = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (revealed[i] < 0 && Visible(cells[i]))
                revealed[i] = now;
            any = any || revealed[i] >= 0;
        }
        // Set in a frame where the window already counts as visible and no cell has been seen.
        if (!any && controller().isWindowVisible())
            visibleBeforeAny = true;
        world.Tick(frame);
        now += frame;
    }
    EXPECT_TRUE(visibleBeforeAny) << "the window counts as visible while the reveal waits for its first cell";
    for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_GE(revealed[i], 0.0) << i;
    // Cells are sampled once a frame, so a measured gap can be off by one frame of 0.01 s; the
    // tolerance is just above that.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_NEAR(revealed[i] - revealed[i - 1], 0.05, 0.011) << i;
    // Exact comparison works because cells first seen in the same frame store the same value of
    // `now`.
    EXPECT_EQ(revealed[5], revealed[4]);
    EXPECT_EQ(revealed[6], revealed[4]);
    EXPECT_TRUE(controller().isWindowVisible());

    Press("RewardWindow/Ok");
    EXPECT_TRUE(Done(shown));
    // Gives the closing animation 0.5 s, since the window counts as visible until it has gone.
    world.Tick(0.05, 10);
    EXPECT_FALSE(controller().isWindowVisible());
    ExpectAllReturnedHidden();
}

TEST_F(RewardControllerFailingTest, AFailingSetUpStillReturnsTheCellsHidden) {
    // The currency cells have no template: the equipment cell is already out when the currency one fails.
    const auto shown = Show({{"Alesha_Sword", 1}, {"Currency_Gold", 100}});
    ASSERT_TRUE(Done(shown));
    // The error from the set-up reaches the caller through the promise, and GetResult() throws it
    // again.
    EXPECT_THROW(shown.GetAwaiter()->GetResult(), std::logic_error);
    EXPECT_FALSE(Dialog("RewardWindow").isPending());
    // The one cell is the equipment cell; the currency factory had no prototype to copy.
    ASSERT_EQ(AllCells().size(), 1u);
    ExpectAllReturnedHidden();

    // The failure does not hold up the next reward.
    const auto next = Show({{"Alesha_Sword", 2}});
    EXPECT_TRUE(Dialog("RewardWindow").isPending());
    Press("RewardWindow/Ok");
    EXPECT_TRUE(Done(next));
}

// Three rewards are started one after another. Only the first may show; the second and third wait
// and come in the order they were asked for, whichever dialog the first one uses.
TEST_F(RewardControllerTest, AShowWhileAnotherIsPendingWaitsForItToClose) {
    struct Case {
        const char* name;
        std::vector<OfferItem> first;
        const char* firstDialog;
    };
    const Case cases[] = {
        {"after the reward window", {{"Currency_Gold", 100}}, "RewardWindow"},
        {"after the building dialog", {{"Building_Quarry", 1}}, "BuildingDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = Show(c.first);
        const auto second = Show({{"Currency_Emerald", 5}});
        const auto third = Show({{"Currency_LotteryTickets", 7}});
        EXPECT_TRUE(Dialog(c.firstDialog).isPending());
        if (std::string(c.firstDialog) == "RewardWindow") {
            EXPECT_EQ(Shown("RewardWindow/Small/Items"), (std::vector<std::string>{"currency 100"}));
        } else {
            // The first reward is a building, so a pending reward window here would mean the
            // second had pushed in.
            EXPECT_FALSE(Dialog("RewardWindow").isPending());
        }
        EXPECT_FALSE(Done(second));

        Press(std::string(c.firstDialog) + "/Ok");
        EXPECT_TRUE(Done(first));
        EXPECT_FALSE(Done(second));
        EXPECT_TRUE(Dialog("RewardWindow").isPending());
        EXPECT_EQ(Shown("RewardWindow/Small/Items"), (std::vector<std::string>{"currency 5"}));
        // In the building case this shows that the fader was released before the waiting reward
        // opened.
        EXPECT_FALSE(fader().isLocked());

        Press("RewardWindow/Close");
        EXPECT_TRUE(Done(second));
        EXPECT_EQ(Shown("RewardWindow/Small/Items"), (std::vector<std::string>{"currency 7"}));
        Press("RewardWindow/Close");
        EXPECT_TRUE(Done(third));
        EXPECT_FALSE(Dialog("RewardWindow").isPending());
        ExpectAllReturnedHidden();
    }
}

TEST_F(RewardControllerTest, ACallerThatGivesUpLeavesTheWindowToThePlayerAndTheLineMovesOn) {
    const auto first = Show({{"Currency_Gold", 100}});
    const auto second = Show({{"Currency_Emerald", 5}});
    const auto third = Show({{"Currency_LotteryTickets", 7}});
    // A waiting show given up leaves the line; the one on screen stays until the player closes it.
    third.Terminate();
    first.Terminate();
    world.Tick();
    EXPECT_TRUE(Dialog("RewardWindow").isPending());
    EXPECT_EQ(Shown("RewardWindow/Small/Items"), (std::vector<std::string>{"currency 100"}));

    Press("RewardWindow/Close");
    // The window is pending again for the second reward, although the caller of the first one had
    // stopped waiting.
    EXPECT_TRUE(Dialog("RewardWindow").isPending());
    EXPECT_EQ(Shown("RewardWindow/Small/Items"), (std::vector<std::string>{"currency 5"}));
    Press("RewardWindow/Close");
    EXPECT_TRUE(Done(second));
    EXPECT_FALSE(Dialog("RewardWindow").isPending()) << "the given-up show never comes";
    EXPECT_FALSE(fader().isLocked());
    ExpectAllReturnedHidden();

    // A building is used here to show that the freed line serves the other dialog as well.
    const auto next = Show({{"Building_Quarry", 1}});
    EXPECT_TRUE(Dialog("BuildingDialog").isPending()) << "the line is free again";
    Press("BuildingDialog/Close");
    EXPECT_TRUE(Done(next));
}

TEST_F(RewardControllerTest, AWaitingShowEndsWhenTheControllerGoes) {
    const auto first = Show({{"Currency_Gold", 100}});
    const auto second = Show({{"Currency_Emerald", 5}});
    // Destroys the controller's object alone. The reward window is a separate object in the scene,
    // so the player can still close it and complete the first reward.
    Engine::Object::Destroy(&controller().sceneObject());
    world.Tick();
    EXPECT_TRUE(Done(second)) << "nothing is left to show it";
    Press("RewardWindow/Close");
    EXPECT_TRUE(Done(first));
}

// The list of heard calls fixes both the order of the two activators and that each hears one "on"
// and one "off". The extra 0.5 s after the press lets the window finish closing.
TEST_F(RewardControllerTest, ActivatorsHearTheWindowOpenAndCloseInRegistrationOrder) {
    std::vector<std::string> heard;
    controller().RegisterActivator([&](bool on) { heard.push_back(std::string("a ") + (on ? "on" : "off")); });
    controller().RegisterActivator([&](bool on) { heard.push_back(std::string("b ") + (on ? "on" : "off")); });
    const auto shown = Show({{"Currency_Gold", 100}});
    EXPECT_EQ(heard, (std::vector<std::string>{"a on", "b on"}));
    Press("RewardWindow/Close");
    world.Tick(0.05, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"a on", "b on", "a off", "b off"}));
}

} // namespace
