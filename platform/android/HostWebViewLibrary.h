#pragma once

#include "platform/android/JavaProxy.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Android {

// The web-view library as HostJavaEnvironment models it: the static methods of InstallerClass record the engine
// activity and the listener proxies last registered, and hand starting and closing its screen to onStart and
// onClose. By default a start reports the address to the load listener and a close reports a close. Scripted
// failures (HostJavaEnvironment::Script().FailOn("startWebViewActivity", ...)) throw before anything is recorded.
// HostJavaEnvironment::Reset restores a fresh library. Frame thread only, like the environment.
class HostWebViewLibrary {
public:
    static constexpr std::string_view InstallerClass = "ru.pirrel.webuilib.WebViewActivityInstaller";
    static constexpr std::string_view ListenerInterface = "ru.pirrel.webuilib.IWebViewListener";
    static constexpr std::string_view CloseListenerInterface = "ru.pirrel.webuilib.IWebViewCloseListener";

    static HostWebViewLibrary& Current();

    // What the library does, in place of its screen.
    std::function<void(HostWebViewLibrary& library, const std::string& url)> onStart = DefaultStart;
    std::function<void(HostWebViewLibrary& library)> onClose = DefaultClose;

    bool engineActivitySet = false;
    std::shared_ptr<JavaProxy> loadListener;
    std::shared_ptr<JavaProxy> errorListener;
    std::shared_ptr<JavaProxy> closeListener;
    std::vector<std::string> started; // every address asked for, in order
    int closeRequests = 0;

    // Calls the registered listener's invoke, as the library does; without one, nothing is reported.
    void ReportLoad(const std::string& url) const;
    void ReportError(const std::string& error) const;
    void ReportClose() const;

    static void DefaultStart(HostWebViewLibrary& library, const std::string& url) { library.ReportLoad(url); }
    static void DefaultClose(HostWebViewLibrary& library) { library.ReportClose(); }
};

} // namespace Engine::Android
