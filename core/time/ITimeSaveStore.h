#pragma once

#include "core/time/UserTimeSave.h"

namespace Halvo::Core::TimeUtils {

// The persistent home of the UserTimeSave record, as the core library sees it. The user-file services lie above
// the core library, so the start-up backs this with the user model of the record (its file "UserTimeSave").
class ITimeSaveStore {
public:
    virtual ~ITimeSaveStore() = default;

    // The record as last loaded or changed; the store keeps it.
    virtual UserTimeSave& data() = 0;
    virtual const UserTimeSave& data() const = 0;
    // Writes the record as it stands. A failure is logged and reported by the store and returns false; it never
    // throws.
    virtual bool Save() = 0;
};

} // namespace Halvo::Core::TimeUtils
