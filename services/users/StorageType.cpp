/*
 * Turns a storage type into text through the runtime's enum names.
 */
#include "services/users/StorageType.h"

namespace Halvo::Users::Storage {

std::string ToString(StorageType type) {
    return Runtime::EnumName(type);
}

} // namespace Halvo::Users::Storage
