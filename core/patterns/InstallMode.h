#pragma once

#include "platform/runtime/Enum.h"

namespace Halvo::Game::Patterns::Injectors {

// Which components an Installer injects into.
enum class InstallMode {
    None = 0,     // none; the injectors are still installed
    Scene = 1,    // every component of the installer's scene, inactive objects included
    Children = 2, // the installer's object and its active descendants
};

HALVO_ENUM(InstallMode, None, Scene, Children)

} // namespace Halvo::Game::Patterns::Injectors
