#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>

namespace Game::Utilites {

class LegacyGameSave {
public:
    // The absolute path of the app's files folder, asked of the current Android activity through the engine's
    // Java bridge. A failing Java call is logged and answered with Failed.
    static Runtime::Result<std::filesystem::path> savePath();
};

} // namespace Game::Utilites
