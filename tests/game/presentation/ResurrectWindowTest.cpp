/*
 * Follows the resurrect offer to each of its ends: the countdown running out, a paid resurrection,
 * too little money, and a mission that sells none. Each test opens the offer in a world whose game
 * time is stopped, so whatever moves on does so on real time. The callbacks handed to the window
 * only count or record their calls. Tests then tick frames or click buttons and compare which
 * window is open with what was recorded.
 */
#include "game/presentation/ResurrectWindow.h"
#include "tests/game/presentation/FailWindowsScene.h"

#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Game::NavigationMapType;
using namespace Halvo::Testing::FailWindows;

// The resurrect offer over a paused game, as the HUD facade opens it.
struct ResurrectWorld {
    // The time scale and the localization terms are global, so the destructor puts both back for
    // the next test. The terms are loaded before Open, whose texts are built from them.
    explicit ResurrectWorld(const Countdown& countdown = {})
        : scene(countdown) {
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            R"({"languages": ["English"], "terms": {"Battle/ResurrectPrice": ["Revive for {0}"],
                                                    "Battle/ShortMoney": ["You need {0} more gems"]}})");
        Engine::Time::SetTimeScale(0.0);
    }
    ~ResurrectWorld() {
        Engine::Time::SetTimeScale(1.0);
        Engine::Localization::LocalizationManager::ResetForTests();
    }

    // A mission that sells no resurrection is expressed by an empty resurrect callback.
    void Open(std::int32_t price, std::int32_t money, bool sellsResurrection = true) {
        Runtime::Delegate<void()> resurrect;
        if (sellsResurrection)
            resurrect = [this] { ++resurrected; };
        scene.resurrect->Open(
            price, money, spent.Info({2}), std::move(resurrect), [this] { ++finishWindowOpened; },
            [this](NavigationMapType type) { left.push_back(type); });
        // Each opening resets the starting point, so the seconds measured later count from the
        // latest one.
        opened = scenario.realClock().Now();
    }
    bool FailShown() const { return scene.fail->IsOpenedSelf(); }
    // Real seconds from the opening until the fail window shows, in frames of 10 ms; -1 when it does not by 10 s.
    double SecondsUntilFail() {
        for (int frame = 0; frame < 1000 && !FailShown(); ++frame)
            scenario.Tick(0.01);
        return FailShown() ? scenario.realClock().Now() - opened : -1.0;
    }

    // The driver holds on to the scenario, so the scenario is declared first and destroyed last.
    Halvo::Testing::Scenario scenario;
    Halvo::Testing::WindowDriver driver{scenario};
    Runtime::LogCapture log;
    Scene scene;
    SpentItems spent;
    double opened = 0.0;
    int resurrected = 0;
    int finishWindowOpened = 0;
    std::vector<NavigationMapType> left;
};

TEST(ResurrectWindowTest, TheCountdownLastsAsLongAsTheScenesAnimationsOnRealTime) {
    struct Case {
        const char* name;
        Countdown countdown;
        double seconds;
    };
    // A fixed half second ends every countdown, even with nothing animated. In the last case,
    // adding up both open animations would give 2.5 instead of 2.4, which the tolerance of 0.06
    // can tell apart.
    const std::vector<Case> cases = {
        // 0.4 + 3 × (0.1 + 0.2 + 0.5) + 0.5
        {"three digits", Countdown{}, 3.3},
        {"nothing animated", Countdown{{}, {}}, 0.5},
        // Only the first open animation counts: 0.6 + (0 + 0.3 + 1) + 0.5
        {"two open animations, one long digit", Countdown{{0.6, 0.1}, {{0.0, 0.3, 1.0}}}, 2.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResurrectWorld world(c.countdown);
        world.Open(30, 100);
        EXPECT_EQ(world.scene.Text("Canvas/Resurrect/Price"), "Revive for 30");
        EXPECT_TRUE(world.scene.resurrect->IsOpenedSelf());

        EXPECT_NEAR(world.SecondsUntilFail(), c.seconds, 0.06);
        EXPECT_FALSE(world.scene.resurrect->IsOpenedSelf());
        EXPECT_EQ(world.finishWindowOpened, 1);
        EXPECT_EQ(world.resurrected, 0);
    }
}

TEST(ResurrectWindowTest, OpeningAgainStartsTheCountdownAfresh) {
    ResurrectWorld world;
    world.Open(30, 100);
    // Two seconds of the first countdown pass. If it lived on, the fail window would come 1.3 s
    // after the second opening instead of 3.3.
    world.scenario.Tick(0.1, 20);
    world.Open(30, 100);
    EXPECT_NEAR(world.SecondsUntilFail(), 3.3, 0.06);
    EXPECT_EQ(world.finishWindowOpened, 1);
}

TEST(ResurrectWindowTest, PayingResurrectsAndShortMoneyLeadsToTheFailWindowThroughThePopup) {
    struct Case {
        std::int32_t price;
        std::int32_t money;
        int missing; // 0: the player can pay
    };
    // Having exactly the price is enough to pay. Otherwise the missing gems are price minus money,
    // such as 30 - 10 = 20.
    for (const Case& c : {Case{30, 0, 30}, Case{30, 10, 20}, Case{30, 30, 0}, Case{30, 45, 0}}) {
        SCOPED_TRACE(std::to_string(c.money) + " of " + std::to_string(c.price));
        ResurrectWorld world;
        world.Open(c.price, c.money);
        // The click comes 0.5 s in, while the 3.3 s countdown is still running.
        world.scenario.Tick(0.1, 5);
        ASSERT_TRUE(world.driver.Click(*world.scene.Object("Canvas/Resurrect/Button")));

        if (c.missing == 0) {
            EXPECT_EQ(world.resurrected, 1);
            EXPECT_FALSE(world.scene.shortMoney->IsOpenedSelf());
            // After paying, the window may take some frames to close, whereas short money closes
            // it at once.
            world.driver.StepUntil([&] { return !world.scene.resurrect->IsOpenedSelf(); });
            // Six seconds are well beyond the 3.3 s after which an unstopped countdown would have
            // opened the fail window.
            world.scenario.Tick(0.1, 60);
            EXPECT_FALSE(world.FailShown()) << "resurrecting stops the countdown";
            EXPECT_EQ(world.finishWindowOpened, 0);
            continue;
        }
        EXPECT_EQ(world.resurrected, 0);
        EXPECT_FALSE(world.scene.resurrect->IsOpenedSelf()) << "closed at once";
        EXPECT_TRUE(world.scene.shortMoney->IsOpenedSelf());
        EXPECT_EQ(world.scene.Text("Canvas/ShortMoney/Text"), "You need " + std::to_string(c.missing) + " more gems");
        // With the 0.5 s before the click, at least 3.4 s have passed since the opening. The
        // countdown would have ended at 3.3 s, so the click must have stopped it, and only the
        // popup's own time still counts.
        world.scenario.Tick(0.1, 29);
        EXPECT_FALSE(world.FailShown());
        world.scenario.Tick(0.1, 2);
        EXPECT_TRUE(world.FailShown()) << "the popup's three real seconds lead on";
        EXPECT_FALSE(world.scene.shortMoney->IsOpenedSelf());
        // Four more seconds leave room for a leftover countdown to report a second time.
        world.scenario.Tick(0.1, 40);
        EXPECT_EQ(world.finishWindowOpened, 1) << "the countdown ended with the popup";
    }
}

TEST(ResurrectWindowTest, AMissionWithoutResurrectionGoesStraightToTheFailWindow) {
    ResurrectWorld world;
    // No frame is ticked before the checks, so the fail window has to open within this very call.
    world.Open(0, 100, false);
    EXPECT_FALSE(world.scene.resurrect->IsOpenedSelf());
    EXPECT_TRUE(world.FailShown());

    ASSERT_TRUE(world.driver.Click(*world.scene.Object("Canvas/Fail/Buttons/Restart")));
    // Comparing the whole list also proves that the choice was reported exactly once.
    EXPECT_EQ(world.left, std::vector<NavigationMapType>{NavigationMapType::Restart});
}

} // namespace
