#pragma once

#include "services/webui/INativeWebView.h"
#include "services/webui/IWebViewActivityInstaller.h"
#include "services/webui/NativeWebViewEvents.h"

#include <memory>

namespace Halvo::WebUI::Internal {

class NativeWebViewListener;

enum class NativeWebViewBackEnd { Android, Emulator };

// Makes web view back ends. The Android back end drives the installed web-view library: the device's, or on this
// machine by default a HostWebViewActivity, which really navigates. Frame thread only.
class NativeWebViewFactory {
public:
    // The back end of the chosen kind (Android unless UseBackEnd says otherwise).
    static std::unique_ptr<INativeWebView> Create(std::weak_ptr<NativeWebViewEvents> listener);
    static std::unique_ptr<INativeWebView> CrateNativeWebView(std::weak_ptr<NativeWebViewEvents> listener);
    static void UseBackEnd(NativeWebViewBackEnd backEnd);

    // The web-view library the Android back ends drive; made on first use.
    static std::shared_ptr<IWebViewActivityInstaller> installer();
    // An empty pointer restores a fresh HostWebViewActivity.
    static void SetInstaller(std::shared_ptr<IWebViewActivityInstaller> installer);

    // A persistent scene object "NativeWebViewListener_<n>" (n counts up from 0) with a message receiver over
    // `listener`, for libraries that report by messages to a named object.
    static NativeWebViewListener* CreateSceneObjectProxy(std::weak_ptr<NativeWebViewEvents> listener);

    // Android back end, default installer, counter at 0.
    static void ResetForTests();
};

} // namespace Halvo::WebUI::Internal
