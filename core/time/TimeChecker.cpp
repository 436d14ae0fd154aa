/*
 * Sends a HEAD request, cuts the date out of the returned header text and hands it to
 * GameDateTime. Each way through CheckTime that returns false first records the device's own UTC
 * time, which brings the stored offset to about zero. Errors from the request or the parsing are
 * logged and end in that same fallback.
 */
#include "core/time/TimeChecker.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "core/connectivity/WebRequestRunner.h"
#include "core/time/GameDateTime.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <string_view>

namespace Halvo::Core::TimeUtils {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The text between the first "Date:" and the first "GMT" of the header text, read as a UTC time. The "GMT" is
// searched in the whole text, so one in an earlier header leaves no range.
Runtime::DateTime ReadServerTime(const std::string& headers) {
    constexpr std::string_view dateName = "Date:";
    const std::size_t date = headers.find(dateName);
    const std::size_t gmt = headers.find("GMT");
    // The last test also protects the subtraction below, which is unsigned and would wrap to a
    // huge length if "GMT" came before the end of "Date:".
    if (date == std::string::npos || gmt == std::string::npos || gmt < date + dateName.size())
        throw std::out_of_range("no Date header text before its GMT in the response headers");
    // With "Date:" at 10 and "GMT" at 42, the slice starts at 15 and is 27 characters long: 25 of
    // date text and a blank at each end, which TrimBlanks removes.
    const std::string_view text =
        TrimBlanks(std::string_view(headers).substr(date + dateName.size(), gmt - date - dateName.size()));
    const auto parsed = Runtime::DateTime::ParseExact(text, "ddd, dd MMM yyyy HH:mm:ss");
    if (!parsed)
        throw std::invalid_argument("the Date header holds no date: '" + std::string(text) + "'");
    // The cut left "GMT" out of the parsed text, so the kind has to be set here.
    return Runtime::DateTime::SpecifyKind(*parsed, Runtime::DateTimeKind::Utc);
}

} // namespace

const std::string TimeChecker::_checkInternetUrl = Halvo::Core::CheckInternetConfig::DefaultCheckInternetUrl;
const int TimeChecker::_checkInternetTimeout = Halvo::Core::CheckInternetConfig::DefaultCheckInternetTimeout;

Engine::Task<bool> TimeChecker::CheckTime() {
    // The address is formatted anew on each call, so the tick count is current.
    return CheckTime(Halvo::Core::CheckInternetConfig::FormatWithTickCount(_checkInternetUrl), _checkInternetTimeout);
}

Engine::Task<bool> TimeChecker::CheckTime(std::string testUrl, int timeout) {
    // Without a network the request is skipped, and the caller does not wait for a timeout.
    if (Engine::Net::Reachability::Get() == Engine::Net::NetworkReachability::NotReachable) {
        GameDateTime::SetTimeUTC(Runtime::DateTime::UtcNow());
        co_return false;
    }
    try {
        const std::string headers = co_await ExecuteWebRequest(std::move(testUrl), timeout);
        if (!headers.empty()) {
            GameDateTime::SetTimeUTC(ReadServerTime(headers));
            co_return true;
        }
    } catch (const std::exception& error) {
        Runtime::Log::Info(error.what());
    } catch (...) {
        Runtime::Log::Info("unknown error while checking the time");
    }
    // Reached with empty header text as well as after either handler.
    GameDateTime::SetTimeUTC(Runtime::DateTime::UtcNow());
    co_return false;
}

Engine::Task<std::string> TimeChecker::ExecuteWebRequest(std::string testUrl, int timeout) {
    return Halvo::Core::WebRequestRunner::ExecuteHead(std::move(testUrl), timeout);
}

} // namespace Halvo::Core::TimeUtils
