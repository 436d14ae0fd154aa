#include "core/connectivity/CheckInternetConfig.h"

#include "core/connectivity/InternetReachability.h"
#include "platform/engine/SystemInfo.h"

namespace Halvo::Core {

std::string CheckInternetConfig::FormatWithTickCount(const std::string& url) {
    const std::string ticks = std::to_string(Engine::Environment::TickCount());
    std::string formatted = url;
    for (std::size_t at = formatted.find("{0}"); at != std::string::npos; at = formatted.find("{0}", at + ticks.size()))
        formatted.replace(at, 3, ticks);
    return formatted;
}

std::string CheckInternetConfig::FormatTestInternetUrl() const {
    return FormatWithTickCount(_checkInternetUrl);
}

Engine::Task<bool> CheckInternetConfig::CheckInternet() const {
    return InternetReachability::HasInternetAccess(FormatTestInternetUrl(), _checkInternetTimeout);
}

std::string CheckInternetConfig::ToLogText() const {
    return "CheckInternetConfig " + _checkInternetUrl + " timeout " + std::to_string(_checkInternetTimeout) + " s";
}

} // namespace Halvo::Core
