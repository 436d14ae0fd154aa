/*
 * Merges a time into its packed saved form.
 */
#include "data/models/SavedDateTime.h"

namespace Metagame {

Runtime::DateTime TakeLaterDateTime(Runtime::DateTime dateTime, std::int64_t& saveTime) {
    const Runtime::DateTime stored = Runtime::DateTime::TryFromBinary(saveTime).value_or(Runtime::DateTime());
    // An equal time also ends here and leaves saveTime untouched.
    if (dateTime <= stored) {
        return stored;
    }
    saveTime = dateTime.ToBinary();
    // Decoding the packed value returns what a later read will give.
    return Runtime::DateTime::TryFromBinary(saveTime).value_or(dateTime);
}

} // namespace Metagame
