/*
 * Asks the engine for its persistent data path on each call and keeps no copy here.
 */
#include "services/users/PersistentDataFolderSource.h"

#include "platform/engine/Application.h"

namespace Halvo::Users::Storage {

Runtime::Result<std::filesystem::path, UserFileStatus> PersistentDataFolderSource::GetPath() const {
    return Engine::Application::persistentDataPath();
}

} // namespace Halvo::Users::Storage
