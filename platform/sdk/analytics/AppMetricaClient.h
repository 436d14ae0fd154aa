#pragma once

#include "platform/sdk/analytics/AppMetricaCall.h"
#include "platform/sdk/analytics/AppMetricaConfig.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk::Analytics {

// The analytics service's client on this machine: it takes the calls the mobile SDK takes, keeps every accepted
// call in order and, when the activation names an event log, appends each one as a JSON line to that file. It sends
// nothing anywhere. Frame thread only.
//
// What can go wrong, as with the service: activation fails on an empty API key or when the service refuses it
// (RejectActivation); reports before a successful activation are dropped (one warning); a device id request before
// activation throws; a device id request is answered with an error while FailDeviceIdRequests is set.
class AppMetricaClient {
public:
    using DeviceIdCallback =
        std::function<void(const std::string& deviceId, std::optional<AppMetricaRequestDeviceIDError> error)>;

    AppMetricaClient();
    AppMetricaClient(const AppMetricaClient&) = delete;
    AppMetricaClient& operator=(const AppMetricaClient&) = delete;

    // The first successful activation wins; later ones answer AlreadyActivated and change nothing. The event log
    // file starts empty at the successful activation, so it holds this run only.
    AppMetricaActivationStatus Activate(const AppMetricaConfig& config);
    bool isActivated() const { return _activated; }

    void ReportEvent(const std::string& name, const EventParameters& parameters);
    void ReportRevenue(const AppMetricaRevenue& revenue);
    void ReportAdRevenue(const AppMetricaAdRevenue& adRevenue);
    // Answers through the callback at the next drain of the main-thread context, as the device's answer arrives
    // later. Throws std::logic_error when the client is not activated, and std::invalid_argument for an empty callback.
    void RequestAppMetricaDeviceID(DeviceIdCallback callback);

    const std::vector<AppMetricaCall>& calls() const { return _calls; }
    std::optional<std::filesystem::path> eventLogPath() const { return _logPath; }

    // Scripting, for tests and local runs.
    void RejectActivation(bool reject) { _rejectActivation = reject; }
    void SetDeviceId(std::string deviceId) { _deviceId = std::move(deviceId); }
    // While set, every device id request is answered with this error and no id.
    void FailDeviceIdRequests(std::optional<AppMetricaRequestDeviceIDError> error) { _deviceIdError = error; }

private:
    bool Accepts(const char* what);
    void Record(AppMetricaCall call);
    void OpenLog(const std::string& relativePath);
    void WriteLine(const AppMetricaCall& call);

    std::vector<AppMetricaCall> _calls;
    bool _activated = false;
    bool _rejectActivation = false;
    bool _warnedInactive = false;
    std::string _deviceId;
    std::optional<AppMetricaRequestDeviceIDError> _deviceIdError;
    std::optional<std::filesystem::path> _logPath;
    std::ofstream _log;
    bool _logFailed = false;
};

// The process-wide client, as the SDK offers it.
class AppMetrica {
public:
    static AppMetricaClient& Instance();
    // A fresh client: not activated, no calls, no scripts. For tests.
    static void Reset();
};

} // namespace Engine::Sdk::Analytics
