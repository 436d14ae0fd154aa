#pragma once

#include "data/startup/CheckUrlResult.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Data {

// Finds out whether one outside address can be reached: when the connectivity check passes, requests the address
// with a time-out and reports the response code, the error and any exception under its event name.
class CheckUrlAnalytics : public Engine::DataAsset {
public:
    static constexpr const char* DefaultCheckUrl = "https://vk.com/";
    static constexpr const char* DefaultEventName = "check_vk_uri";

    // Fire and forget.
    void RunCheck();
    Engine::Task<> Check();
    // Never faults: an exception on the way comes back as the result's exception message.
    static Engine::Task<CheckUrlResult> CheckUrl(std::string testUrl, int timeout);
    static Engine::Task<CheckUrlResult> ExecuteRequest(std::string testUrl, int timeout);
    // The address with its "{0}" replaced by the system tick count.
    std::string FormatTestInternetUrl() const;
    void ReportCheckResult(const CheckUrlResult& result) const;

    void SetCheck(Halvo::Core::CheckInternetConfig* checkInternet, std::string checkUrl, std::string eventName,
                  int checkTimeout);

    HALVO_FIELDS(CheckUrlAnalytics, HALVO_FIELD(_checkInternet, "_checkInternet"), HALVO_FIELD(_checkUrl, "_checkUrl"),
                 HALVO_FIELD(_eventName, "_eventName"), HALVO_FIELD(_checkTimeout, "_checkTimeout"))

private:
    Engine::ObjectRef<Halvo::Core::CheckInternetConfig> _checkInternet;
    std::string _checkUrl = DefaultCheckUrl;
    std::string _eventName = DefaultEventName;
    int _checkTimeout = 5;
};

} // namespace Data
