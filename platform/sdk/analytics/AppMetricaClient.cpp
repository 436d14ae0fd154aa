/*
 * Keeps analytics calls in memory and, when the activation names a log file, mirrors them there as
 * JSON lines. A successful Activate opens the gate: before it, reports are dropped and a device id
 * request throws. Calls that pass go through Record, which writes the line and then stores the
 * call. The shared client is created on first use and destroyed by Reset, so a reference from
 * Instance must not be kept across a reset.
 */
#include "platform/sdk/analytics/AppMetricaClient.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Md5.h"
#include "platform/runtime/ResetHooks.h"

#include <memory>
#include <stdexcept>
#include <system_error>

namespace Engine::Sdk::Analytics {

namespace {

// Stable for the device, and not the device's own identifier.
std::string DefaultDeviceId() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : Runtime::Md5::Hash("appmetrica:" + Engine::SystemInfo::deviceUniqueIdentifier())) {
        // Two hex digits for each byte, high half first: 0xa3 adds 'a' and then '3', so the
        // 16-byte MD5 gives 32 characters.
        id += digits[byte >> 4];
        id += digits[byte & 0x0f];
    }
    return id;
}

// Hands out the slot rather than the client, so that Reset can empty it and Instance can fill it
// again. The reset hook is registered once, on the first access.
std::unique_ptr<AppMetricaClient>& InstanceSlot() {
    static std::unique_ptr<AppMetricaClient> instance;
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Analytics", &AppMetrica::Reset);
    return instance;
}

} // namespace

AppMetricaClient::AppMetricaClient()
    : _deviceId(DefaultDeviceId()) {}

AppMetricaActivationStatus AppMetricaClient::Activate(const AppMetricaConfig& config) {
    AppMetricaActivationStatus status = AppMetricaActivationStatus::Activated;
    // The order decides the answer: once activated, even a call with an empty key gets
    // AlreadyActivated.
    if (_activated)
        status = AppMetricaActivationStatus::AlreadyActivated;
    else if (config.apiKey.empty())
        status = AppMetricaActivationStatus::InvalidApiKey;
    else if (_rejectActivation)
        status = AppMetricaActivationStatus::Rejected;

    if (status == AppMetricaActivationStatus::Activated) {
        _activated = true;
        // The log has to open before the Record below, so that the activation itself becomes its
        // first line.
        if (!config.eventLogFile.empty())
            OpenLog(config.eventLogFile);
        Runtime::Log::Info("AppMetrica: activated");
    } else if (status != AppMetricaActivationStatus::AlreadyActivated) {
        Runtime::Log::Error("AppMetrica: activation failed: " + ToString(status));
    }
    // Refused and repeated activations are recorded too. A refusal before the first success stays
    // in memory only, because no log is open yet.
    Record(AppMetricaActivationCall{status, config.sessionTimeout});
    return status;
}

void AppMetricaClient::ReportEvent(const std::string& name, const EventParameters& parameters) {
    if (Accepts("reportEvent"))
        Record(AppMetricaEventCall{name, parameters});
}

void AppMetricaClient::ReportRevenue(const AppMetricaRevenue& revenue) {
    if (Accepts("reportRevenue"))
        Record(revenue);
}

void AppMetricaClient::ReportAdRevenue(const AppMetricaAdRevenue& adRevenue) {
    if (Accepts("reportAdRevenue"))
        Record(adRevenue);
}

void AppMetricaClient::RequestAppMetricaDeviceID(DeviceIdCallback callback) {
    if (!callback)
        throw std::invalid_argument("RequestAppMetricaDeviceID needs a callback to answer");
    if (!_activated)
        throw std::logic_error("AppMetrica is not activated: activate it before requesting the device id");
    // The answer is settled here, so SetDeviceId or FailDeviceIdRequests called before the drain
    // affects later requests only.
    AppMetricaDeviceIdCall answer{_deviceIdError ? std::string() : _deviceId, _deviceIdError};
    Record(answer);
    // The lambda owns its callback and answer and uses no member, so it still works if the client
    // is reset before the drain.
    Engine::MainThreadContext::Main().Post(
        [callback = std::move(callback), answer = std::move(answer)] { callback(answer.deviceId, answer.error); });
}

bool AppMetricaClient::Accepts(const char* what) {
    if (_activated)
        return true;
    if (!_warnedInactive) {
        _warnedInactive = true;
        Runtime::Log::Warning(std::string("AppMetrica: not activated, dropping ") + what + " and later reports");
    }
    return false;
}

// Writing comes first because the call is moved away into the list afterwards.
void AppMetricaClient::Record(AppMetricaCall call) {
    WriteLine(call);
    _calls.push_back(std::move(call));
}

void AppMetricaClient::OpenLog(const std::string& relativePath) {
    std::filesystem::path path = Engine::Application::persistentDataPath() / relativePath;
    std::error_code error;
    // The error is not examined: if the folder is missing, the open below fails and reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    _log.open(path, std::ios::out | std::ios::trunc);
    if (!_log) {
        _logFailed = true;
        Runtime::Log::Error("AppMetrica: can't write the event log " + path.string() + "; calls are kept in memory");
        return;
    }
    // Set only after a successful open, so eventLogPath stays empty when the log could not be
    // created.
    _logPath = std::move(path);
}

void AppMetricaClient::WriteLine(const AppMetricaCall& call) {
    if (!_log.is_open() || _logFailed)
        return;
    _log << ToJsonLine(call) << '\n';
    // Flushing after each line makes a write failure show up at the call that caused it. After one
    // failure _logFailed stops further writes, while the calls still reach the list.
    _log.flush();
    if (!_log) {
        _logFailed = true;
        Runtime::Log::Error("AppMetrica: writing the event log " + _logPath->string() +
                            " failed; calls are kept in memory");
    }
}

AppMetricaClient& AppMetrica::Instance() {
    std::unique_ptr<AppMetricaClient>& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<AppMetricaClient>();
    return *slot;
}

void AppMetrica::Reset() {
    InstanceSlot().reset();
}

} // namespace Engine::Sdk::Analytics
