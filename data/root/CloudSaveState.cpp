/*
 * Reads the save time out of a cloud dump with the store's own decoder, and makes a comparer for
 * the same file name.
 */
#include "data/root/CloudSaveState.h"

#include "services/cloud/CloudSavesComparer.h"

namespace Data {

Runtime::Result<std::optional<Runtime::DateTime>, Halvo::Users::UserFileStatus>
CloudSaveState::SaveTimeIn(const Halvo::Users::DumpModel& dump) const {
    auto record = _store->DecodeFromDump(dump);
    if (!record.Ok())
        return {record.code(), record.message()};
    // A dump without a record is a success holding no time, distinct from the failure above.
    if (!record.value())
        return std::optional<Runtime::DateTime>();
    return std::optional<Runtime::DateTime>(record.value()->saveTime());
}

std::unique_ptr<Halvo::Cloud::ICloudSavesComparer> CloudSaveState::CreateComparer() const {
    return std::make_unique<Halvo::Cloud::CloudSavesComparer<SaveLoadData>>(fileName());
}

} // namespace Data
