#pragma once

#include "services/users/IFolderSource.h"

namespace Halvo::Users::Storage {

// The engine's persistent app data folder.
class PersistentDataFolderSource final : public IFolderSource {
public:
    Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const override;
};

} // namespace Halvo::Users::Storage
