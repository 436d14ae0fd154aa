#pragma once

#include "core/scenes/IScenesManager.h"

#include <memory>

namespace Utils {

// The scene manager every scene switch goes through: the plain one at start, replaced once by the start-up with
// the content-package one when the content manifest is known.
class SceneManagerProxy {
public:
    static IScenesManager& defaultInstance();
    // Throws on null.
    static void SetDefaultInstance(std::unique_ptr<IScenesManager> manager);

private:
    static std::unique_ptr<IScenesManager>& Instance();
};

} // namespace Utils
