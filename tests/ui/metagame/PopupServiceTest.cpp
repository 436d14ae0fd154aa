/*
 * Runs the controller's popup calls against one simple dialog and a small table of text rows. A
 * call looks up the row for its type, fills the dialog's terms and, in the awaited forms, returns
 * a promise that ends with a task, a time or a click. Time moves only through scenario ticks, so
 * the tests count frames of 50 ms and read the real clock to measure how long the dialog stayed
 * up.
 */
#include "tests/ui/metagame/DialogTestSupport.h"

#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/MetaGameUIController.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using DialogTest::DialogParts;
using DialogTest::IsDone;
using DialogTest::ResultOf;
using Halvo::Core::Asyncs::PromiseCompletionSource;
using UI::Metagame::GameTextSettings;
using UI::Metagame::MetagameTextSettingType;
using UI::Metagame::MetaGameUIController;
using UI::Metagame::TextSetting;
using UI::Metagame::Windows::MainWindow::SimpleDialogVisualState;

namespace {

// The members initialise in declaration order: root has to exist before the controller is added to
// it and before the dialog parts are built under it.
class PopupServiceTest : public ::testing::Test {
protected:
    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    MetaGameUIController* controller = root->AddComponent<MetaGameUIController>();
    DialogParts parts{root};
    std::shared_ptr<GameTextSettings> texts = std::make_shared<GameTextSettings>();

    PopupServiceTest() {
        // OpenChest has two rows so that a lookup taking the later one would show up as
        // second_row. MissionExit is left out on purpose and serves as the type without a row.
        texts->SetTextSettings({
            {MetagameTextSettingType::CheckInternetAccess, "check_title", "check_text"},
            {MetagameTextSettingType::LoadData, "load_title", "load_text"},
            {MetagameTextSettingType::OpenChest, "chest_title", "chest_text"},
            {MetagameTextSettingType::OpenChest, "second_row", "never_used"},
        });
        // The controller gets a raw pointer here, while the fixture's shared_ptr keeps the
        // settings alive for the length of the test.
        controller->SetTextSettings(texts.get());
        controller->SetSimpleDialog(parts.dialog);
        scenario.Tick();
    }

    // Frames of 50 ms until the dialog starts closing; the real seconds that took.
    double SecondsUntilClosing(double limit = 10.0) {
        const double start = Engine::RealClock::Now();
        while (parts.dialog->IsOpenedSelf() && Engine::RealClock::Now() - start < limit)
            scenario.Tick(0.05);
        return Engine::RealClock::Now() - start;
    }
};

} // namespace

TEST_F(PopupServiceTest, PopupsTakeTheFirstRowOfTheirTypeAndTheLoadingTextsShowOnlyTheBody) {
    controller->OpenPopup(MetagameTextSettingType::OpenChest);
    EXPECT_EQ(parts.dialog->visualState(), SimpleDialogVisualState::Top_Body);
    EXPECT_EQ(parts.title->term(), "chest_title");
    EXPECT_EQ(parts.text->term(), "chest_text");

    // Opened over the chest popup without closing it first, so the title and buttons shown for
    // that one have to be hidden again.
    controller->OpenPopup(MetagameTextSettingType::LoadData);
    EXPECT_EQ(parts.dialog->visualState(), SimpleDialogVisualState::Only_Body);
    EXPECT_FALSE(parts.top->activeSelf());
    EXPECT_FALSE(parts.buttons->activeSelf());
    EXPECT_TRUE(controller->IsOpenedPopup());

    controller->ClosePopup();
    // The popup is closed just before, so a dialog found open here could only come from this call.
    controller->OpenPopup(MetagameTextSettingType::MissionExit); // no row: nothing shows
    EXPECT_FALSE(parts.dialog->IsOpenedSelf());
    EXPECT_EQ(controller->GetSettingStringParametr(MetagameTextSettingType::MissionExit).term, "");
    EXPECT_EQ(controller->GetSettingStringParametr(MetagameTextSettingType::LoadData).term, "load_text");
}

TEST_F(PopupServiceTest, ATaskPopupStaysUpTheMinimumGameTimeAndPassesTheResultThrough) {
    struct Case {
        double timeScale;
        double taskSeconds; // real seconds the task takes
        double closesAfter; // real seconds from the show
    };
    // The time shown is counted on the game clock; what is missing is waited in real time.
    const Case cases[] = {
        {1.0, 0.2, 1.0},
        {1.0, 3.0, 3.0},
        {0.5, 1.0, 1.5}, // 0.5 s of game time shown: 0.5 s more
        {0.0, 0.4, 1.4}, // paused: none shown, the whole second follows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        SCOPED_TRACE(c.taskSeconds);
        Engine::Time::SetTimeScale(c.timeScale);
        PromiseCompletionSource<int> task;
        const double start = Engine::RealClock::Now();
        auto shown = controller->ShowPopup<int>(MetagameTextSettingType::CheckInternetAccess, task.promise(), 1.0f);
        EXPECT_EQ(parts.dialog->visualState(), SimpleDialogVisualState::Only_Body);
        // The small margin keeps rounding in the summed 0.05 steps from costing one more frame
        // when the sum lands just below the task's time.
        while (Engine::RealClock::Now() - start < c.taskSeconds - 1e-9)
            scenario.Tick(0.05);
        task.SetResult(42);
        // The left operand is the time until the task ended, and the helper adds what the popup
        // still stays open after it.
        const double closing = Engine::RealClock::Now() - start + SecondsUntilClosing();
        // The tolerance is a little over two frames, since closing can only be noticed on a frame
        // boundary.
        EXPECT_NEAR(closing, c.closesAfter, 0.11);
        scenario.Tick(0.05);
        EXPECT_EQ(ResultOf(shown), 42);
    }
    // The time scale is set through a static call, so it is put back here rather than left at 0.0
    // from the last case.
    Engine::Time::SetTimeScale(1.0);
}

TEST_F(PopupServiceTest, WithoutARowTheDefaultComesAtOnceAndAFailedTaskClosesThePopup) {
    // This task is never completed, so a finished result can only mean that the call did not wait
    // for it. The value is then a default int, 0.
    PromiseCompletionSource<int> never;
    auto noRow = controller->ShowPopup<int>(MetagameTextSettingType::MissionExit, never.promise(), 1.0f);
    EXPECT_EQ(ResultOf(noRow), 0);
    EXPECT_FALSE(parts.dialog->IsOpenedSelf());

    Halvo::Core::Asyncs::Promise<int> failing;
    auto shown = controller->ShowPopup<int>(MetagameTextSettingType::CheckInternetAccess, failing, 1.0f);
    EXPECT_TRUE(parts.dialog->IsOpenedSelf());
    failing.SetException(std::make_exception_ptr(std::runtime_error("no network")));
    // No frame passes between the failure and this check, so the error has to come through at
    // once. The assertion stops the test before GetResult is called on an unfinished promise.
    ASSERT_TRUE(IsDone(shown));
    EXPECT_THROW(shown.GetAwaiter()->GetResult(), std::runtime_error);
    // The requested minimum was 1.0 s, so closing within 0.5 s shows that a failure skips it.
    EXPECT_LT(SecondsUntilClosing(), 0.5) << "at once, without the minimum time";
}

TEST_F(PopupServiceTest, ATimedPopupCompletesAfterItsRealTimeAndStaysOpen) {
    auto shown = controller->ShowPopup(MetagameTextSettingType::OpenChest, 0.5f);
    // Nine frames make 0.45 s, just short of the 0.5 s asked for. Three more make 0.60 s, which
    // leaves room for a frame of delay.
    scenario.Tick(0.05, 9);
    EXPECT_FALSE(IsDone(shown));
    scenario.Tick(0.05, 3);
    EXPECT_TRUE(IsDone(shown));
    EXPECT_TRUE(parts.dialog->IsOpenedSelf());

    // The given text replaces only the body term, and the title still comes from the first
    // OpenChest row.
    auto dismissed = controller->ShowPopup(MetagameTextSettingType::OpenChest, std::string("custom_text"));
    EXPECT_EQ(parts.text->term(), "custom_text");
    EXPECT_EQ(parts.title->term(), "chest_title");
    parts.close->onClick().Invoke();
    EXPECT_TRUE(IsDone(dismissed));
    // Without a row there is nothing to dismiss, so the promise is complete on return and a caller
    // awaiting it does not hang.
    EXPECT_TRUE(IsDone(controller->ShowPopup(MetagameTextSettingType::MissionExit)));
}
