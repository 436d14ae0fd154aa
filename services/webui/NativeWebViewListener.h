#pragma once

#include "services/webui/NativeWebViewEvents.h"

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::WebUI::Internal {

// Receives a web-view library's reports sent as messages to its scene object, by operation name. One that a file
// placed reports to no events until code gives it some.
class NativeWebViewListener final : public Engine::Component {
public:
    NativeWebViewListener() = default;
    explicit NativeWebViewListener(std::weak_ptr<NativeWebViewEvents> events)
        : events(std::move(events)) {}

    std::weak_ptr<NativeWebViewEvents> events;

    void WebViewLoad(const std::string& url);
    void WebViewLoadFail(const std::string& error);
    void WebViewClose(const std::string& ignored);
    void WebViewLog(const std::string& text);
    // The operation of that name; false (and a warning) for an unknown one.
    bool SendMessage(std::string_view operation, const std::string& value);
    // Destroys its scene object.
    void Release();
};

} // namespace Halvo::WebUI::Internal
