#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Halvo::Core {

// The connectivity check's settings: the test address, whose "{0}" receives a cache-busting tick count, and the
// request's time-out in seconds.
class CheckInternetConfig : public Engine::DataAsset, public IInternetCheck {
public:
    static constexpr const char* DefaultCheckInternetUrl = "https://www.example.com/?ticks={0}";
    static constexpr int DefaultCheckInternetTimeout = 5;
    // The shipped instance, under the content folder: adverts, support and download all check through it.
    static constexpr const char* resourcePath = "Halvo.Core/CheckInternetConfig";

    CheckInternetConfig() = default;
    CheckInternetConfig(std::string checkInternetUrl, int checkInternetTimeout)
        : _checkInternetUrl(std::move(checkInternetUrl))
        , _checkInternetTimeout(checkInternetTimeout) {}

    // True when the internet is reachable; never faults.
    Engine::Task<bool> CheckInternet() const;
    Engine::Task<bool> CheckInternet() override { return std::as_const(*this).CheckInternet(); }
    // The address asked (without the tick count) and the time-out.
    std::string ToLogText() const override;
    // The test address with "{0}" replaced by the device's tick count, so that no cache answers for the server.
    std::string FormatTestInternetUrl() const;
    // Any address with its "{0}" replaced by the current tick count.
    static std::string FormatWithTickCount(const std::string& url);

    HALVO_FIELDS(CheckInternetConfig, HALVO_FIELD(_checkInternetUrl, "_checkInternetUrl"),
                 HALVO_FIELD(_checkInternetTimeout, "_checkInternetTimeout"))

private:
    std::string _checkInternetUrl = DefaultCheckInternetUrl;
    int _checkInternetTimeout = DefaultCheckInternetTimeout;
};

} // namespace Halvo::Core
