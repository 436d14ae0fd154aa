/*
 * Copies the position in LateUpdate, so movement made in Update is followed within the same frame.
 */
#include "game/presentation/effects/TransformSync.h"

namespace Gfx {

void TransformSync::LateUpdate() {
    if (_listenTransform && _thisTransform)
        _thisTransform->SetPosition(_listenTransform->position());
}

} // namespace Gfx
