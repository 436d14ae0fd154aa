#pragma once

#include "services/cloud/ICloudSavesComparer.h"

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Halvo::Cloud {

// Compares the entry `compareFile` of two dumps by the record's own ordering: T::CompareTo's sign counts, not its
// magnitude (a comparer may return a difference).
template <Runtime::IsRecord T>
    requires requires(const T& a, const T& b) {
        { a.CompareTo(b) } -> std::convertible_to<int>;
    }
class CloudSavesComparer final : public ICloudSavesComparer {
public:
    explicit CloudSavesComparer(std::string compareFile) : _compareFile(std::move(compareFile)) {}

    // An entry that doesn't decode can't be ordered: None, so nobody overwrites it on a guess.
    ComparisonResult Compare(const Users::UserFilesConfig&, const Users::DumpModel& local,
                             const Users::DumpModel& remote) const override {
        const Users::DumpFile* localEntry = local[_compareFile];
        const Users::DumpFile* remoteEntry = remote[_compareFile];
        if (!localEntry && !remoteEntry) return ComparisonResult::NoChanges;
        if (!remoteEntry) return ComparisonResult::LocalNewer;
        if (!localEntry) return ComparisonResult::RemoteNewer;
        Runtime::Result<T, Users::UserFileStatus> localRecord = localEntry->Decode<T>(local.key);
        Runtime::Result<T, Users::UserFileStatus> remoteRecord = remoteEntry->Decode<T>(remote.key);
        if (!localRecord.Ok() || !remoteRecord.Ok())
            return ComparisonResult::None;
        const int order = remoteRecord.value().CompareTo(localRecord.value());
        if (order == 0) return ComparisonResult::NoChanges;
        return order > 0 ? ComparisonResult::RemoteNewer : ComparisonResult::LocalNewer;
    }

private:
    std::string _compareFile;
};

} // namespace Halvo::Cloud
