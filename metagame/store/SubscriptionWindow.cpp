/*
 * Adds the footer setup and the unlock event to the base window, running the base class's step
 * first in both methods.
 */
#include "metagame/store/SubscriptionWindow.h"

#include "platform/engine/SceneObject.h"

namespace Metagame::Store {

void SubscriptionWindow::Init() {
    UnlockContentWindow::Init();
    // Each footer is tested separately, so a window lacking one still sets up the other.
    if (auto* ios = _subscriptionIOSState.Get())
        ios->sceneObject().SetActive(false);
    if (auto* android = _subscriptionAndroidState.Get()) {
        android->sceneObject().SetActive(true);
        android->Init(_subscriptionAndroidConfig.Get());
    }
}

void SubscriptionWindow::OpenWithFade(float time) {
    UnlockContentWindow::OpenWithFade(time);
    _checkUnlockEvent.Invoke(entityUnlockType());
}

} // namespace Metagame::Store
