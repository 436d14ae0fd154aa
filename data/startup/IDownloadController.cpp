/*
 * Climbs from the component's own transform through its parents and asks the first provider it
 * meets. The search ends there, even if that provider returns null.
 */
#include "data/startup/IDownloadController.h"

namespace Data {

IDownloadController* FindDownloadController(const Engine::Component& component) {
    for (Engine::Transform* node = &component.transform(); node; node = node->parent())
        for (auto* candidate : node->GetComponents<Engine::Component>())
            if (auto* provider = dynamic_cast<IDownloadControllerProvider*>(candidate))
                return provider->GetDownloadController();
    return nullptr;
}

} // namespace Data
