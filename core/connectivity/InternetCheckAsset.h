#pragma once

#include "core/connectivity/CheckInternetConfig.h"
#include "core/connectivity/IInternetCheck.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Core {

// The check of a CheckInternetConfig asset, for services that own their check by shared_ptr while the asset stays
// in the resources cache: it holds the asset by weak handle, which also keeps it from being unloaded.
class InternetCheckAsset final : public IInternetCheck {
public:
    explicit InternetCheckAsset(Engine::ObjectRef<CheckInternetConfig> config)
        : _config(config) {}

    // The asset's check; without the asset no request can be made, which answers false (logged once).
    Engine::Task<bool> CheckInternet() override;
    std::string ToLogText() const override;

private:
    Engine::ObjectRef<CheckInternetConfig> _config;
    bool _reportedMissing = false;
};

} // namespace Halvo::Core
