#pragma once

#include "services/cloud/ICloudSavesProvider.h"

namespace Halvo::Cloud {

// Stands where no cloud back end is configured: it reports that cloud saves are unavailable and keeps nothing.
class DummyProvider final : public ICloudSavesProvider {
public:
    static constexpr const char* kUnavailable = "Cloud saves are unavailable: no cloud provider is configured";

    Engine::Task<SavingStatus> Save(CloudArgs cloudArgs) override;
    Engine::Task<LoadResponse> Load(CloudArgs cloudArgs) override;
};

} // namespace Halvo::Cloud
