/*
 * Turns messages named by operation into events raised on a weakly held NativeWebViewEvents. The
 * event handlers lock the pointer for the length of the call, and a report arriving after the
 * events object is gone is dropped silently.
 */
#include "services/webui/NativeWebViewListener.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Halvo::WebUI::Internal {

void NativeWebViewListener::WebViewLoad(const std::string& url) {
    if (auto target = events.lock())
        target->InvokeOnLoad(url);
}

void NativeWebViewListener::WebViewLoadFail(const std::string& error) {
    if (auto target = events.lock())
        target->InvokeOnLoadFail(error);
}

void NativeWebViewListener::WebViewClose(const std::string&) {
    if (auto target = events.lock())
        target->InvokeOnClose();
}

void NativeWebViewListener::WebViewLog(const std::string& text) {
    Runtime::Log::Info(text);
}

// True means the name was known, not that anyone was told: WebViewLoad with expired events still
// gives true. Names match exactly, case included.
bool NativeWebViewListener::SendMessage(std::string_view operation, const std::string& value) {
    if (operation == "WebViewLoad")
        WebViewLoad(value);
    else if (operation == "WebViewLoadFail")
        WebViewLoadFail(value);
    else if (operation == "WebViewClose")
        WebViewClose(value);
    else if (operation == "WebViewLog")
        WebViewLog(value);
    else {
        Runtime::Log::Warning("NativeWebViewListener: no operation " + std::string(operation));
        return false;
    }
    return true;
}

void NativeWebViewListener::Release() {
    Engine::Object::Destroy(&sceneObject());
}

} // namespace Halvo::WebUI::Internal
