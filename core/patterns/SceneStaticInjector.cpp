/*
 * Offers one target every bound reference in bind order; each reference checks for itself whether
 * the target accepts its type.
 */
#include "core/patterns/SceneStaticInjector.h"

namespace Halvo::Game::Patterns::Injectors {

void SceneStaticInjector::InjectInternal(IInject<>& item) {
    for (const auto& reference : _internalReferences)
        reference->Inject(item);
}

} // namespace Halvo::Game::Patterns::Injectors
