#include "core/connectivity/InternetCheckAsset.h"

#include "platform/runtime/Log.h"

namespace Halvo::Core {

Engine::Task<bool> InternetCheckAsset::CheckInternet() {
    if (const CheckInternetConfig* config = _config.Get())
        return config->CheckInternet();
    if (!_reportedMissing) {
        _reportedMissing = true;
        Runtime::Log::Error("InternetCheckAsset: no CheckInternetConfig asset; the internet counts as unreachable");
    }
    return Engine::Task<bool>::FromResult(false);
}

std::string InternetCheckAsset::ToLogText() const {
    const CheckInternetConfig* config = _config.Get();
    return config ? config->ToLogText() : "no CheckInternetConfig";
}

} // namespace Halvo::Core
