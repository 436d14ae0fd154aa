/*
 * Forwards the component's destruction callback to subscribers, passing its scene object.
 */
#include "core/utils/DestroyListener.h"

#include "platform/engine/SceneObject.h"

namespace CoreUtils {

void DestroyListener::OnDestroy() {
    onDestroy.Emit(sceneObject());
}

} // namespace CoreUtils
