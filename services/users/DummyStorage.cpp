/*
 * Accepts each operation with success and touches no storage, so calling code runs unchanged:
 * Exists says false, Read gives empty text, and Write discards its value.
 */
#include "services/users/DummyStorage.h"

namespace Halvo::Users::Storage {

Runtime::Result<bool, UserFileStatus> DummyStorage::Exists(std::string_view) {
    return false;
}

Runtime::Status<UserFileStatus> DummyStorage::Delete(std::string_view) {
    return {};
}

Runtime::Status<UserFileStatus> DummyStorage::Write(std::string_view, std::string_view) {
    return {};
}

Runtime::Result<std::string, UserFileStatus> DummyStorage::Read(std::string_view) {
    return {};
}

std::unique_ptr<IStorage> DummyStorageFactory::Create() const {
    return std::make_unique<DummyStorage>();
}

} // namespace Halvo::Users::Storage
