/*
 * Checks how a remaining time is split into a display unit, how long to wait before the next
 * refresh, and how the refresh routine uses both. The first two tests call the pure functions with
 * fixed spans. The routine tests start a coroutine on a component, move the game clock with
 * Advance and then Tick so that the routine can run. They compare the shown text with the
 * remaining seconds passed to the callback.
 */
#include "ui/utils/TimeRefreshUtils.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runtime::TimeSpan;
using UI::Utils::TimeRefreshUtils;
using Type = TimeRefreshUtils::TimeFormatType;

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
}

// The text and seconds are shared by the plain and the localized function, but the unit type can
// differ, so each has its own field.
struct CountdownCase {
    std::string name;
    TimeSpan left;
    std::string text;
    Type type;
    int seconds;
    Type locType;
};

TEST(TimeRefreshUtilsTest, CountdownsAtTheUnitBoundaries) {
    // Days and hours round their smaller unit up and return the seconds until that rounded value
    // changes: 1 d 5 h 30 m 10 s shows hour 6 and returns 30 x 60 + 10 = 1810. Days carry, so 2 d
    // 23 h 59 m 1 s shows 3 days 0 hours, while hours do not and may show 24. Minutes and seconds
    // are shown as they are and return 0. At exactly one day or hour, and throughout the minutes,
    // the localized function reports the next smaller type although its text is the same.
    const std::vector<CountdownCase> cases = {
        {"days round the hour up", Span(1, 5, 30, 10), "D 1 6", Type::Days, 1810, Type::Days},
        {"a whole hour of days waits an hour", Span(1, 5, 0, 0), "D 1 5", Type::Days, 0, Type::Days},
        {"rounding to 24 hours carries a day", Span(2, 23, 59, 1), "D 3 0", Type::Days, 3541, Type::Days},
        {"exactly one day", Span(1, 0, 0, 0), "D 1 0", Type::Days, 0, Type::Hours},
        {"hours stay hours at 24", Span(0, 23, 59, 30), "H 24 0", Type::Hours, 30, Type::Hours},
        {"hours round the minute up", Span(0, 2, 10, 5), "H 2 11", Type::Hours, 5, Type::Hours},
        {"a whole minute of hours", Span(0, 2, 10, 0), "H 2 10", Type::Hours, 0, Type::Hours},
        {"exactly one hour", Span(0, 1, 0, 0), "H 1 0", Type::Hours, 0, Type::Minutes},
        {"minutes as they stand", Span(0, 0, 59, 59), "M 59 59", Type::Minutes, 0, Type::Seconds},
        {"one minute", Span(0, 0, 1, 0), "M 1 0", Type::Minutes, 0, Type::Seconds},
        {"seconds", Span(0, 0, 0, 45), "S 45", Type::Seconds, 0, Type::Seconds},
        {"nothing left", TimeSpan::Zero(), "S 0", Type::Seconds, 0, Type::Seconds},
    };
    for (const CountdownCase& c : cases) {
        const auto plain = TimeRefreshUtils::TimeFormat(c.left, "D {0} {1}", "H {0} {1}", "M {0} {1}", "S {0}");
        EXPECT_EQ(plain.TimeFormat, c.text) << c.name;
        EXPECT_EQ(plain.TimeFormatType, c.type) << c.name;
        EXPECT_EQ(plain.Seconds, c.seconds) << c.name;

        const auto localized = TimeRefreshUtils::LocTimeFormat(c.left, "D", "H", "M", "S");
        // Joining the term and its arguments with blanks gives the same form as the plain formats,
        // so one expected text serves both.
        std::string joined = localized.TimeFormat.term;
        for (const std::string& argument : localized.TimeFormat.arguments)
            joined += " " + argument;
        EXPECT_EQ(joined, c.text) << c.name;
        EXPECT_EQ(localized.TimeFormatType, c.locType) << c.name;
        EXPECT_EQ(localized.Seconds, c.seconds) << c.name;
    }
}

TEST(TimeRefreshUtilsTest, WaitsFollowTheShownUnit) {
    // Leftover seconds are waited out as they are. With 0 left over, the wait is one whole step of
    // the smaller unit shown: an hour for days, a minute for hours, and a second otherwise.
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Days, 1810), 1810.0);
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Days, 0), 3600.0);
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Hours, 5), 5.0);
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Hours, 0), 60.0);
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Minutes, 0), 1.0);
    EXPECT_EQ(TimeRefreshUtils::WaitSeconds(Type::Seconds, 0), 1.0);
}

class TimeRefreshRoutineTest : public ::testing::Test {
protected:
    TimeRefreshRoutineTest() {
        auto* object = Engine::SceneObject::Create("timer");
        text = object->AddComponent<Engine::UI::Text>();
        // The coroutine needs a component to run on, and the text itself serves as one.
        owner = text;
    }

    // End times must be built from the game clock, since that is the clock Advance moves.
    Runtime::DateTime Now() { return Halvo::Core::TimeUtils::GameDateTime::Now(); }

    Halvo::Testing::Scenario scenario;
    Engine::UI::Text* text = nullptr;
    Engine::Component* owner = nullptr;
    std::vector<int> reported;
};

TEST_F(TimeRefreshRoutineTest, ADaysDisplaySleepsUntilItsRoundedHourChanges) {
    TimeRefreshUtils::StartTimeRefresh(*owner, text, Now() + Span(1, 5, 30, 10), "D {0} {1}", "H {0} {1}", "M {0} {1}",
                                       "S {0}", [this](int seconds) { reported.push_back(seconds); });
    // The first display is made by the start call itself, before any tick.
    EXPECT_EQ(text->text(), "D 1 6");
    // One second short of the 1810 that the display waits for, so the text must not change yet.
    scenario.Advance(TimeSpan::FromSeconds(1809));
    scenario.Tick();
    EXPECT_EQ(text->text(), "D 1 6");
    scenario.Advance(TimeSpan::FromSeconds(1));
    scenario.Tick();
    EXPECT_EQ(text->text(), "D 1 5");
    // Only two refreshes took place: 86400 + 5 x 3600 + 1810 = 106210 at the start, and 1810 less
    // at the hour.
    EXPECT_EQ(reported, (std::vector<int>{106210, 104400}));
}

TEST_F(TimeRefreshRoutineTest, TheLastDisplayStaysOneWaitAndIsReportedOnce) {
    TimeRefreshUtils::StartTimeRefresh(*owner, text, Now() + TimeSpan::FromSeconds(2), "D", "H", "M", "S {0}",
                                       [this](int seconds) { reported.push_back(seconds); });
    // Five rounds run well past the two-second end, so a routine that kept reporting 0 would show
    // up as extra entries.
    for (int i = 0; i < 5; ++i) {
        scenario.Advance(TimeSpan::FromSeconds(1));
        scenario.Tick();
    }
    EXPECT_EQ(reported, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(text->text(), "S 0");
}

TEST_F(TimeRefreshRoutineTest, APassedEndShowsZeroOnceAndEnds) {
    TimeRefreshUtils::StartTimeRefresh(*owner, text, Now() - TimeSpan::FromSeconds(90), "D", "H", "M {0} {1}", "S {0}",
                                       [this](int seconds) { reported.push_back(seconds); });
    for (int i = 0; i < 3; ++i) {
        scenario.Advance(TimeSpan::FromSeconds(1));
        scenario.Tick();
    }
    EXPECT_EQ(text->text(), "S 0");
    // The text is held at zero, but the callback receives the true remainder, which is negative
    // once the end has passed.
    EXPECT_EQ(reported, (std::vector<int>{-90}));
}

TEST_F(TimeRefreshRoutineTest, AStoppedRoutineRefreshesNoMore) {
    const Engine::Coroutine routine =
        TimeRefreshUtils::StartTimeRefresh(*owner, text, Now() + TimeSpan::FromSeconds(30), "D", "H", "M", "S {0}",
                                           [this](int seconds) { reported.push_back(seconds); });
    // The start call has already reported 30, so stopping now can only prevent later reports.
    owner->StopCoroutine(routine);
    scenario.Advance(TimeSpan::FromSeconds(1));
    scenario.Tick();
    EXPECT_EQ(reported, (std::vector<int>{30}));
}

TEST_F(TimeRefreshRoutineTest, ALocalizedLabelShowsTheCountdownInsideItsBaseText) {
    Engine::Localization::LocalizationManager::LoadTermsFromJson(
        R"({"languages":["English"],"terms":{"Timer/Base":["Ends in {0}"],"Timer/Hours":["{0}h {1}m"]}})");
    auto* label = Engine::SceneObject::Create("label")->AddComponent<Engine::UI::LocalizedText>();
    // This variant takes the end as ticks and accepts a null callback. The countdown is translated
    // first and then passed as the single argument of the base term, so the label's own term never
    // changes.
    TimeRefreshUtils::StartLocTimeRefresh(*owner, label, (Now() + Span(0, 2, 10, 5)).Ticks(), {"Timer/Base", {}},
                                          "Timer/Days", "Timer/Hours", "Timer/Minutes", "Timer/Seconds", nullptr);
    EXPECT_EQ(label->term(), "Timer/Base");
    EXPECT_EQ(label->formatArguments(), (std::vector<std::string>{"2h 11m"}));
    // The 5 seconds are what remained above 2 h 10 m; once they pass, the rounded-up minute drops
    // from 11 to 10.
    scenario.Advance(TimeSpan::FromSeconds(5));
    scenario.Tick();
    EXPECT_EQ(label->formatArguments(), (std::vector<std::string>{"2h 10m"}));
}

} // namespace
