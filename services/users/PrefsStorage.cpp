#include "services/users/PrefsStorage.h"

#include "platform/engine/Preferences.h"

#include <stdexcept>

namespace Halvo::Users::Storage {
namespace {

Status Flush(std::string_view what, std::string_view file) {
    if (Engine::Preferences::Save()) {
        return Status::Success();
    }
    return Status::Failure("PrefsStorage: cannot save the preferences after " + std::string(what) + " " +
                           std::string(file));
}

} // namespace

Result<bool> PrefsStorage::Exists(std::string_view file) {
    return {Engine::Preferences::HasKey(file), {}};
}

Status PrefsStorage::Delete(std::string_view file) {
    if (!Engine::Preferences::HasKey(file)) {
        return Status::Success();
    }
    Engine::Preferences::DeleteKey(file);
    return Flush("deleting", file);
}

Status PrefsStorage::Write(std::string_view file, std::string_view value) {
    try {
        Engine::Preferences::SetString(file, value);
    } catch (const std::invalid_argument& error) {
        return Status::Failure("PrefsStorage: cannot write " + std::string(file) + ": " + error.what());
    }
    return Flush("writing", file);
}

Result<std::string> PrefsStorage::Read(std::string_view file) {
    return {Engine::Preferences::GetString(file), {}};
}

} // namespace Halvo::Users::Storage
