/*
 * Lets cloud saves ask which of two dumps is newer without knowing how they are ordered; swapping
 * the dumps would reverse the verdict.
 */
#pragma once

#include "services/cloud/CloudTypes.h"

#include "services/users/DumpModel.h"
#include "services/users/UserFilesConfig.h"

namespace Halvo::Cloud {

class ICloudSavesComparer {
public:
    virtual ~ICloudSavesComparer() = default;
    virtual ComparisonResult Compare(const Users::UserFilesConfig& config, const Users::DumpModel& local,
                                     const Users::DumpModel& remote) const = 0;
};

} // namespace Halvo::Cloud
