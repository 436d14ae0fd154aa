#pragma once

#include "services/cloud/CloudTypes.h"

#include "platform/engine/Task.h"

namespace Halvo::Cloud {

// A back end of cloud saves. Never throws: failures are statuses, logged by the provider.
class ICloudSavesProvider {
public:
    virtual ~ICloudSavesProvider() = default;
    virtual Engine::Task<SavingStatus> Save(CloudArgs cloudArgs) = 0;
    virtual Engine::Task<LoadResponse> Load(CloudArgs cloudArgs) = 0;
};

} // namespace Halvo::Cloud
