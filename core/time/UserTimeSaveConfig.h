#pragma once

#include "core/time/ITimeSaveStore.h"

#include <cstdint>

namespace Halvo::Core::TimeUtils {

// The saved-time model: every save stamps the record with the device's local time first.
class UserTimeSaveConfig {
public:
    // The store must outlive the config.
    explicit UserTimeSaveConfig(ITimeSaveStore& store)
        : _store(store) {}

    // The local time of the last save, in ticks (0 before any).
    std::int64_t GetLastTimeTicks() const { return _store.data().Ticks; }
    // Stamps the record: Ticks becomes the local time now.
    void BeforeSave();
    // BeforeSave, then the store's write; false when the write failed (the store has reported it).
    bool Save();

private:
    ITimeSaveStore& _store;
};

} // namespace Halvo::Core::TimeUtils
