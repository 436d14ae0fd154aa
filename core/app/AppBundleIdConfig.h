#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Core::App {

// The application's bundle id as set by the designers.
class AppBundleIdConfig final : public Engine::DataAsset {
public:
    const std::string& bundleId() const { return _bundleId; }

    HALVO_FIELDS(AppBundleIdConfig, HALVO_FIELD(_bundleId, "_bundleId"))

private:
    std::string _bundleId = "ru.quarnel.game_id";
};

} // namespace Halvo::Core::App
