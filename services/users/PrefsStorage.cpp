/*
 * Keeps each entry as a string in the engine's preferences, with the file name as its key. Reads
 * go straight to the preferences; a change is made there first and then saved through Flush, whose
 * outcome becomes the operation's status.
 */
#include "services/users/PrefsStorage.h"

#include "platform/engine/Preferences.h"

#include <stdexcept>

namespace Halvo::Users::Storage {
namespace {

Runtime::Status<UserFileStatus> Flush(std::string_view what, std::string_view file) {
    if (Engine::Preferences::Save()) {
        return {};
    }
    return {UserFileStatus::StorageFailed,
            "PrefsStorage: cannot save the preferences after " + std::string(what) + " " + std::string(file)};
}

} // namespace

Runtime::Result<bool, UserFileStatus> PrefsStorage::Exists(std::string_view file) {
    return Engine::Preferences::HasKey(file);
}

Runtime::Status<UserFileStatus> PrefsStorage::Delete(std::string_view file) {
    // An absent key returns ok at once, without a needless save.
    if (!Engine::Preferences::HasKey(file)) {
        return {};
    }
    Engine::Preferences::DeleteKey(file);
    return Flush("deleting", file);
}

Runtime::Status<UserFileStatus> PrefsStorage::Write(std::string_view file, std::string_view value) {
    // A text rejected with invalid_argument becomes a status, the way IStorage reports failures,
    // and nothing is saved.
    try {
        Engine::Preferences::SetString(file, value);
    } catch (const std::invalid_argument& error) {
        return {UserFileStatus::StorageFailed, "PrefsStorage: cannot write " + std::string(file) + ": " + error.what()};
    }
    return Flush("writing", file);
}

Runtime::Result<std::string, UserFileStatus> PrefsStorage::Read(std::string_view file) {
    return Engine::Preferences::GetString(file);
}

} // namespace Halvo::Users::Storage
