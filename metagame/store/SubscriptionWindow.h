#pragma once

#include "metagame/store/SubscriptionAndroidConfig.h"
#include "metagame/store/SubscriptionAndroidState.h"
#include "metagame/store/SubscriptionIOSConfig.h"
#include "metagame/store/SubscriptionIOSState.h"

#include "ui/metagame/ContentHaveSeen.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Metagame::Store {

// The subscription tab of the store: its two slots and the platform's legal footer. This build runs the Android
// footer; the iOS one stays hidden.
class SubscriptionWindow : public UI::Metagame::Windows::MainWindow::UnlockContentWindow {
public:
    // Fades in, then raises the unlock check with the window's unlock entity.
    void OpenWithFade(float time) override;

    UI::Metagame::Windows::MainWindow::ContentHaveSeen& checkUnlockEvent() { return _checkUnlockEvent; }
    void SetFooters(SubscriptionAndroidState* android, SubscriptionAndroidConfig* androidConfig,
                    SubscriptionIOSState* ios, SubscriptionIOSConfig* iosConfig) {
        _subscriptionAndroidState = android;
        _subscriptionAndroidConfig = androidConfig;
        _subscriptionIOSState = ios;
        _subscriptionIOSConfig = iosConfig;
    }

    HALVO_FIELDS_DERIVED(SubscriptionWindow, UnlockContentWindow,
                         HALVO_FIELD(_subscriptionAndroidState, "_subscriptionAndroidState"),
                         HALVO_FIELD(_subscriptionAndroidConfig, "_subscriptionAndroidConfig"),
                         HALVO_FIELD(_subscriptionIOSState, "_subscriptionIOSState"),
                         HALVO_FIELD(_subscriptionIOSConfig, "_subscriptionIOSConfig"),
                         HALVO_FIELD(_checkUnlockEvent, "_checkUnlockEvent"))

protected:
    void Init() override;

private:
    Engine::ObjectRef<SubscriptionAndroidState> _subscriptionAndroidState;
    Engine::ObjectRef<SubscriptionAndroidConfig> _subscriptionAndroidConfig;
    Engine::ObjectRef<SubscriptionIOSState> _subscriptionIOSState;
    Engine::ObjectRef<SubscriptionIOSConfig> _subscriptionIOSConfig;
    UI::Metagame::Windows::MainWindow::ContentHaveSeen _checkUnlockEvent;
};

} // namespace Metagame::Store
