#include "services/users/DummyStorage.h"

namespace Halvo::Users::Storage {

Result<bool> DummyStorage::Exists(std::string_view) {
    return {false, {}};
}

Status DummyStorage::Delete(std::string_view) {
    return Status::Success();
}

Status DummyStorage::Write(std::string_view, std::string_view) {
    return Status::Success();
}

Result<std::string> DummyStorage::Read(std::string_view) {
    return {};
}

std::unique_ptr<IStorage> DummyStorageFactory::Create() const {
    return std::make_unique<DummyStorage>();
}

} // namespace Halvo::Users::Storage
