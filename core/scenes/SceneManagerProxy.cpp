/*
 * Holds the current scene manager in a function-local static, created on first use as a
 * DefaultScenesManager.
 */
#include "core/scenes/SceneManagerProxy.h"

#include "core/scenes/DefaultScenesManager.h"

#include <stdexcept>

namespace Utils {

std::unique_ptr<IScenesManager>& SceneManagerProxy::Instance() {
    static std::unique_ptr<IScenesManager> instance = std::make_unique<DefaultScenesManager>();
    return instance;
}

IScenesManager& SceneManagerProxy::defaultInstance() {
    return *Instance();
}

void SceneManagerProxy::SetDefaultInstance(std::unique_ptr<IScenesManager> manager) {
    if (!manager)
        throw std::invalid_argument("SceneManagerProxy: pass the scene manager to use, not null");
    // Destroys the previous manager, so a reference obtained earlier from defaultInstance must not
    // be used after this.
    Instance() = std::move(manager);
}

} // namespace Utils
