#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class LocalizedText;
class Text;
} // namespace Engine::UI

namespace UI::Utils {

// Countdown texts (days and hours, hours and minutes, minutes and seconds, or seconds) and routines that keep a
// label up to date, sleeping exactly until the shown value next changes.
class TimeRefreshUtils {
public:
    TimeRefreshUtils() = delete;

    enum class TimeFormatType : std::int32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Unknown = 4 };

    struct TimeFormatResponse {
        TimeRefreshUtils::TimeFormatType TimeFormatType = TimeRefreshUtils::TimeFormatType::Unknown;
        std::string TimeFormat;
        // Until the shown value changes; 0 where it changes every second.
        std::int32_t Seconds = 0;
    };

    // A localisation term and the texts of its {0}, {1} … placeholders, resolved when shown.
    struct LocalizedFormat {
        std::string term;
        std::vector<std::string> arguments;

        // The translation with the arguments put in; a translation that does not fit them is logged and shown
        // unformatted.
        std::string Resolve() const;
    };

    struct LocTimeFormatResponse {
        TimeRefreshUtils::TimeFormatType TimeFormatType = TimeRefreshUtils::TimeFormatType::Unknown;
        LocalizedFormat TimeFormat;
        std::int32_t Seconds = 0;
    };

    // Receives the whole seconds left, truncated toward zero.
    using RefreshAction = std::function<void(std::int32_t secondsLeft)>;

    // Formats take {0} and {1} (seconds: {0}). Days round the hour up, hours the minute; minutes and seconds are
    // shown as they stand.
    static TimeFormatResponse TimeFormat(Runtime::TimeSpan time, const std::string& daysFormat,
                                         const std::string& hoursFormat, const std::string& minutesFormat,
                                         const std::string& secondsFormat);
    // The same texts as terms; the reported types of a span of exactly one day or one hour, and of minutes, are
    // one unit smaller.
    static LocTimeFormatResponse LocTimeFormat(Runtime::TimeSpan time, const std::string& daysFormat,
                                               const std::string& hoursFormat, const std::string& minutesFormat,
                                               const std::string& secondsFormat);

    // Runs on `component` (so it ends with it) until the time left is no longer above 0, plus one wait. The game
    // clock gives the time; waits count real time.
    static Engine::Coroutine StartTimeRefresh(Engine::Component& component, Engine::UI::Text* text,
                                              Runtime::DateTime endTime, std::string daysFormat,
                                              std::string hoursFormat, std::string minutesFormat,
                                              std::string secondsFormat, RefreshAction refreshAction);
    // The label shows `baseFormat` with the countdown as its only argument; the end is a tick count (100 ns).
    static Engine::Coroutine StartLocTimeRefresh(Engine::Component& component, Engine::UI::LocalizedText* text,
                                                 std::int64_t endTicks, LocalizedFormat baseFormat,
                                                 std::string daysFormat, std::string hoursFormat,
                                                 std::string minutesFormat, std::string secondsFormat,
                                                 RefreshAction refreshAction);

    // Real seconds until the response's text changes.
    static double WaitSeconds(TimeFormatType type, std::int32_t seconds);
};

HALVO_ENUM(TimeRefreshUtils::TimeFormatType, Days, Hours, Minutes, Seconds, Unknown)

} // namespace UI::Utils
