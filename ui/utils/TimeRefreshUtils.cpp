/*
 * Turns the time left until an end point into a countdown text and keeps a label showing it.
 * Compute chooses the unit case and its numbers; TimeFormat and LocTimeFormat turn these into a
 * finished string or into a translation term with arguments. The two refresh routines read the
 * game clock, format, write the label, call the refresh action and then sleep for as long as
 * WaitSeconds derives from the type and seconds of that same response. They share no state: each
 * holds its own formats, callback and label reference.
 */
#include "ui/utils/TimeRefreshUtils.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace UI::Utils {
namespace {

using Type = TimeRefreshUtils::TimeFormatType;

// The four cases with their arguments, shared by the plain and the localised texts.
struct Countdown {
    Type type = Type::Unknown;
    int first = 0;
    int second = 0;
    // False for the seconds case alone, whose format is then filled with {0} and nothing else.
    bool hasSecond = true;
    std::int32_t seconds = 0;
};

// Tests run from the largest unit down, and the first total that reaches 1 wins. In the day and
// hour cases the whole seconds the text hides round its smaller unit up and are returned as the
// wait; fractions of a second do not count.
Countdown Compute(Runtime::TimeSpan time) {
    if (time.TotalDays() >= 1.0) {
        const std::int32_t leftover = time.Minutes() * 60 + time.Seconds();
        int days = time.Days();
        int hours = leftover > 0 ? time.Hours() + 1 : time.Hours();
        // 1 day 23:10:05 hides 605 seconds, so hour 23 becomes 24 and is carried: the text reads 2
        // days 0 hours and drops to 1 day 23 hours once those 605 seconds are over.
        if (hours == 24) {
            ++days;
            hours = 0;
        }
        return {Type::Days, days, hours, true, leftover};
    }
    if (time.TotalHours() >= 1.0) {
        int hours = time.Hours();
        int minutes = time.Seconds() > 0 ? time.Minutes() + 1 : time.Minutes();
        // 1:59:30 gives minute 60, carried to 2 hours 0 minutes. Nothing carries on into days:
        // 23:59:30 shows as 24 hours 0 minutes, still in the hours format.
        if (minutes == 60) {
            ++hours;
            minutes = 0;
        }
        return {Type::Hours, hours, minutes, true, time.Seconds()};
    }
    if (time.TotalMinutes() >= 1.0)
        return {Type::Minutes, time.Minutes(), time.Seconds(), true, 0};
    // A negative span lands here too, since none of its totals reaches 1; the refresh routines
    // clamp to zero before they format.
    return {Type::Seconds, time.Seconds(), 0, false, 0};
}

// Returns a reference to one of its arguments, so the result must not outlive the strings passed
// in.
const std::string& Pick(Type type, const std::string& days, const std::string& hours, const std::string& minutes,
                        const std::string& seconds) {
    switch (type) {
    case Type::Days:
        return days;
    case Type::Hours:
        return hours;
    case Type::Minutes:
        return minutes;
    default:
        return seconds;
    }
}

std::int32_t WholeSeconds(Runtime::TimeSpan time) {
    // Clamped while still a double, because converting a value outside the range of int32 is
    // undefined behaviour.
    const double seconds = std::trunc(time.TotalSeconds());
    return static_cast<std::int32_t>(std::clamp(seconds, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// A time already passed shows as zero; the refresh action still receives the real value.
Runtime::TimeSpan Shown(Runtime::TimeSpan time) {
    return time < Runtime::TimeSpan::Zero() ? Runtime::TimeSpan::Zero() : time;
}

// The strings and the callback are taken by value because the routine lives on across its waits,
// long after the caller's arguments are gone.
Engine::Routine PlainRefresh(Engine::ObjectRef<Engine::UI::Text> text, Runtime::DateTime endTime,
                             std::string daysFormat, std::string hoursFormat, std::string minutesFormat,
                             std::string secondsFormat, TimeRefreshUtils::RefreshAction refreshAction) {
    for (;;) {
        const Runtime::TimeSpan left = endTime - Halvo::Core::TimeUtils::GameDateTime::Now();
        const TimeRefreshUtils::TimeFormatResponse response =
            TimeRefreshUtils::TimeFormat(Shown(left), daysFormat, hoursFormat, minutesFormat, secondsFormat);
        // Looked up again each round, since the label may have been destroyed during the wait; the
        // refresh action goes on being called without it.
        if (auto* label = text.Get())
            label->SetText(response.TimeFormat);
        if (refreshAction)
            refreshAction(WholeSeconds(left));
        const Engine::WaitForSecondsRealtime wait{
            TimeRefreshUtils::WaitSeconds(response.TimeFormatType, response.Seconds)};
        co_await wait;
        // Tests the value read before the wait, so the last round always runs with nothing left.
        // With 0.5 s left it shows 0, waits a second, loops with -0.5 s, shows 0 again, waits once
        // more and ends. An end time already past still gets one round and one call of the action.
        if (!(left > Runtime::TimeSpan::Zero()))
            co_return;
    }
}

Engine::Routine LocalizedRefresh(Engine::ObjectRef<Engine::UI::LocalizedText> text, std::int64_t endTicks,
                                 TimeRefreshUtils::LocalizedFormat baseFormat, std::string daysFormat,
                                 std::string hoursFormat, std::string minutesFormat, std::string secondsFormat,
                                 TimeRefreshUtils::RefreshAction refreshAction) {
    for (;;) {
        const Runtime::TimeSpan left(endTicks - Halvo::Core::TimeUtils::GameDateTime::Now().Ticks());
        const TimeRefreshUtils::LocTimeFormatResponse response =
            TimeRefreshUtils::LocTimeFormat(Shown(left), daysFormat, hoursFormat, minutesFormat, secondsFormat);
        if (auto* label = text.Get()) {
            label->SetTerm(baseFormat.term);
            // The countdown is translated and filled first, and the finished text becomes {0} of
            // the base term. The arguments held in baseFormat are not read.
            label->SetFormatArguments({response.TimeFormat.Resolve()});
        }
        if (refreshAction)
            refreshAction(WholeSeconds(left));
        const Engine::WaitForSecondsRealtime wait{
            TimeRefreshUtils::WaitSeconds(response.TimeFormatType, response.Seconds)};
        co_await wait;
        if (!(left > Runtime::TimeSpan::Zero()))
            co_return;
    }
}

} // namespace

std::string TimeRefreshUtils::LocalizedFormat::Resolve() const {
    const std::string translation = Engine::Localization::LocalizationManager::GetTranslation(term);
    // Without arguments the translation is returned as it is, with any braces left in place.
    if (arguments.empty())
        return translation;
    return Runtime::FormatDataText(translation, arguments, "TimeRefreshUtils \"" + term + "\"");
}

TimeRefreshUtils::TimeFormatResponse TimeRefreshUtils::TimeFormat(Runtime::TimeSpan time, const std::string& daysFormat,
                                                                  const std::string& hoursFormat,
                                                                  const std::string& minutesFormat,
                                                                  const std::string& secondsFormat) {
    const Countdown countdown = Compute(time);
    const std::string& format = Pick(countdown.type, daysFormat, hoursFormat, minutesFormat, secondsFormat);
    TimeFormatResponse response;
    response.TimeFormatType = countdown.type;
    response.TimeFormat = countdown.hasSecond ? Runtime::Format(format, countdown.first, countdown.second)
                                              : Runtime::Format(format, countdown.first);
    response.Seconds = countdown.seconds;
    return response;
}

TimeRefreshUtils::LocTimeFormatResponse
TimeRefreshUtils::LocTimeFormat(Runtime::TimeSpan time, const std::string& daysFormat, const std::string& hoursFormat,
                                const std::string& minutesFormat, const std::string& secondsFormat) {
    const Countdown countdown = Compute(time);
    LocTimeFormatResponse response;
    response.TimeFormat.term = Pick(countdown.type, daysFormat, hoursFormat, minutesFormat, secondsFormat);
    response.TimeFormat.arguments.push_back(std::to_string(countdown.first));
    if (countdown.hasSecond)
        response.TimeFormat.arguments.push_back(std::to_string(countdown.second));
    response.Seconds = countdown.seconds;
    // The type reported here steers the wait, not the text, which already has its term. At exactly
    // one day the next text counts in hours and minutes, so Hours with 0 seconds gives a wait of
    // 60 s instead of 3600; at exactly one hour, Minutes gives 1 s instead of 60.
    switch (countdown.type) {
    case Type::Days:
        response.TimeFormatType = time.TotalDays() == 1.0 ? Type::Hours : Type::Days;
        break;
    case Type::Hours:
        response.TimeFormatType = time.TotalHours() == 1.0 ? Type::Minutes : Type::Hours;
        break;
    default:
        response.TimeFormatType = Type::Seconds;
        break;
    }
    return response;
}

// Below 1 means the shown hour or minute has just become exact, so the text holds for a full unit:
// 2 days 5:00:00 waits 3600 s, while 2 days 5:10:00 waits the 600 s beyond the hour.
double TimeRefreshUtils::WaitSeconds(TimeFormatType type, std::int32_t seconds) {
    switch (type) {
    case TimeFormatType::Days:
        return seconds < 1 ? 3600.0 : seconds;
    case TimeFormatType::Hours:
        return seconds < 1 ? 60.0 : seconds;
    default:
        return 1.0;
    }
}

Engine::Coroutine TimeRefreshUtils::StartTimeRefresh(Engine::Component& component, Engine::UI::Text* text,
                                                     Runtime::DateTime endTime, std::string daysFormat,
                                                     std::string hoursFormat, std::string minutesFormat,
                                                     std::string secondsFormat, RefreshAction refreshAction) {
    // The raw label pointer becomes an ObjectRef here, which is what lets the routine notice that
    // the label is gone.
    return component.StartCoroutine(PlainRefresh(text, endTime, std::move(daysFormat), std::move(hoursFormat),
                                                 std::move(minutesFormat), std::move(secondsFormat),
                                                 std::move(refreshAction)));
}

Engine::Coroutine TimeRefreshUtils::StartLocTimeRefresh(Engine::Component& component, Engine::UI::LocalizedText* text,
                                                        std::int64_t endTicks, LocalizedFormat baseFormat,
                                                        std::string daysFormat, std::string hoursFormat,
                                                        std::string minutesFormat, std::string secondsFormat,
                                                        RefreshAction refreshAction) {
    return component.StartCoroutine(LocalizedRefresh(text, endTicks, std::move(baseFormat), std::move(daysFormat),
                                                     std::move(hoursFormat), std::move(minutesFormat),
                                                     std::move(secondsFormat), std::move(refreshAction)));
}

} // namespace UI::Utils
