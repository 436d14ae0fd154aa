#include "services/users/PersistentDataFolderSource.h"

#include "platform/engine/Application.h"

namespace Halvo::Users::Storage {

Result<std::filesystem::path> PersistentDataFolderSource::GetPath() const {
    return {Engine::Application::persistentDataPath(), {}};
}

} // namespace Halvo::Users::Storage
