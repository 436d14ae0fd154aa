/*
 * Checks one address and sends the outcome to analytics. Check waits for the connectivity test,
 * then CheckUrl requests the address through ExecuteRequest and turns exceptions into a result,
 * which ReportCheckResult logs and sends. The object may go away during either wait, so Check
 * tests its own reference before it touches members again.
 */
#include "data/startup/CheckUrlAnalytics.h"

#include "data/startup/CheckUrlRunner.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <memory>

namespace Data {

void CheckUrlAnalytics::SetCheck(Halvo::Core::CheckInternetConfig* checkInternet, std::string checkUrl,
                                 std::string eventName, int checkTimeout) {
    _checkInternet = checkInternet;
    _checkUrl = std::move(checkUrl);
    _eventName = std::move(eventName);
    _checkTimeout = checkTimeout;
}

void CheckUrlAnalytics::RunCheck() {
    Halvo::Core::TaskExtension::Forget(Check());
}

Engine::Task<> CheckUrlAnalytics::Check() {
    const Engine::ObjectRef<CheckUrlAnalytics> self(this);
    const Engine::ObjectRef<Halvo::Core::CheckInternetConfig> checkInternet = _checkInternet;
    if (!checkInternet) {
        Runtime::Log::Error("CheckUrlAnalytics: no connectivity check is set; the address is not checked");
        co_return;
    }
    auto online = checkInternet->CheckInternet();
    // Without a connection nothing is reported. The wait stands first in the condition, so the
    // reference is tested after it.
    if (!(co_await online) || !self)
        co_return;
    // The static call gets its own address and time-out and needs nothing from this object while
    // the request runs.
    auto checked = CheckUrl(FormatTestInternetUrl(), _checkTimeout);
    const CheckUrlResult result = co_await checked;
    if (self)
        ReportCheckResult(result);
}

std::string CheckUrlAnalytics::FormatTestInternetUrl() const {
    return Halvo::Core::CheckInternetConfig::FormatWithTickCount(_checkUrl);
}

Engine::Task<CheckUrlResult> CheckUrlAnalytics::CheckUrl(std::string testUrl, int timeout) {
    CheckUrlResult result;
    try {
        auto request = ExecuteRequest(std::move(testUrl), timeout);
        result = co_await request;
    } catch (const std::exception& e) {
        // Starts again from an empty result, so a failure carries just the exception message.
        result = CheckUrlResult{};
        result.exceptionMessage = e.what();
    }
    co_return result;
}

Engine::Task<CheckUrlResult> CheckUrlAnalytics::ExecuteRequest(std::string testUrl, int timeout) {
    Runtime::Log::Info("start request to " + testUrl);
    // Owned by this frame: leaving it, normally or by an error, disposes of the request.
    const std::unique_ptr<Engine::Net::WebRequest> request = Engine::Net::WebRequest::Get(testUrl);
    request->SetTimeout(timeout);
    // Declared after the request it refers to, so it is destroyed first; the time-out is set
    // before Run sends the request.
    CheckUrlRunner runner(*request);
    auto run = runner.Run();
    co_return co_await run;
}

void CheckUrlAnalytics::ReportCheckResult(const CheckUrlResult& result) const {
    Runtime::Log::Info("check headers " + result.headers);
    Runtime::Log::Info("check responseCode " + result.responseCode);
    Runtime::Log::Info("check error " + result.error);
    Runtime::Log::Info("check exception message " + result.exceptionMessage);
    // Sends the stored address, not the one with the tick count filled in, so the parameter stays
    // the same from run to run.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(_eventName)
        ->AddParam(TarvexAnalytics::DownloadUriParam, _checkUrl)
        .AddParam(TarvexAnalytics::DownloadResponseCodeParam, result.responseCode)
        .AddParam(TarvexAnalytics::DownloadResponseErrorParam, result.error)
        .AddParam(TarvexAnalytics::ExceptionParam, result.exceptionMessage);
}

} // namespace Data
