/*
 * Plays the web-view library behind the installer's static Java methods. Those methods change the
 * one current HostWebViewLibrary: listeners are stored, while starts and closes are recorded and
 * then passed to onStart or onClose within the same call. The Report methods carry the outcome
 * back to the stored proxies, so a listener has to be set before the start it should hear about.
 */
#include "platform/android/HostWebViewLibrary.h"

#include "platform/android/HostJavaModel.h"
#include "platform/runtime/ResetHooks.h"

namespace Engine::Android {
namespace {

using Args = std::vector<JavaArgument>;

std::shared_ptr<JavaProxy> Proxy(const JavaArgument& arg) {
    // Java null passes for an interface; the library then reports through nobody.
    if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&arg))
        return *proxy;
    // Only null gets this far, as the bridge has already refused other arguments. Setting a
    // listener to null therefore clears it.
    return nullptr;
}

// Wraps a void static method. The library is looked up on each call, because this entry lives in
// the permanent class table.
HostMember Static(std::vector<JavaParam> params, std::function<void(HostWebViewLibrary&, const Args&)> run) {
    return {true, std::move(params), JavaParam{}, [run = std::move(run)](const HostObject&, const Args& args) {
                run(HostWebViewLibrary::Current(), args);
                return JavaResult();
            }};
}

} // namespace

HostWebViewLibrary& HostWebViewLibrary::Current() {
    static HostWebViewLibrary library;
    static const Runtime::ResetHooks::Registration reset("Engine::Android::HostWebViewLibrary",
                                                         [] { Current() = HostWebViewLibrary{}; });
    return library;
}

void HostWebViewLibrary::ReportLoad(const std::string& url) const {
    if (loadListener)
        loadListener->Invoke("invoke", {url});
}

void HostWebViewLibrary::ReportError(const std::string& error) const {
    if (errorListener)
        errorListener->Invoke("invoke", {error});
}

void HostWebViewLibrary::ReportClose() const {
    if (closeListener)
        closeListener->Invoke("invoke", {});
}

// Load and error listeners share one interface, while the close listener has its own; a proxy for
// the wrong one fails as NoSuchMethodError.
HostClass WebViewInstallerHostClass() {
    constexpr JavaParam listener{JavaType::Object, HostWebViewLibrary::ListenerInterface};
    constexpr JavaParam closeListener{JavaType::Object, HostWebViewLibrary::CloseListenerInterface};
    constexpr JavaParam text{JavaType::String, "java.lang.String"};

    HostClass installer{HostWebViewLibrary::InstallerClass, {}, {}, {}};
    installer.methods["setEngineActivity"] =
        Static({}, [](HostWebViewLibrary& library, const Args&) { library.engineActivitySet = true; });
    installer.methods["setOnLoadListener"] = Static(
        {listener}, [](HostWebViewLibrary& library, const Args& args) { library.loadListener = Proxy(args[0]); });
    installer.methods["setOnErrorListener"] = Static(
        {listener}, [](HostWebViewLibrary& library, const Args& args) { library.errorListener = Proxy(args[0]); });
    installer.methods["setOnCloseListener"] = Static(
        {closeListener}, [](HostWebViewLibrary& library, const Args& args) { library.closeListener = Proxy(args[0]); });
    installer.methods["startWebViewActivity"] = Static({text}, [](HostWebViewLibrary& library, const Args& args) {
        const auto* url = std::get_if<std::string>(&args[0]);
        // A null address is recorded as empty text, so each start adds one entry, even when
        // onStart is empty.
        library.started.push_back(url ? *url : std::string());
        // A copy: the behaviour may replace itself.
        if (auto start = library.onStart)
            start(library, library.started.back());
    });
    installer.methods["closeWebViewActivity"] = Static({}, [](HostWebViewLibrary& library, const Args&) {
        // Counted before onClose runs, so the behaviour sees its own request included.
        ++library.closeRequests;
        if (auto close = library.onClose)
            close(library);
    });
    return installer;
}

} // namespace Engine::Android
