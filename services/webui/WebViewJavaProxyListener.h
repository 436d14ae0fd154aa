#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Halvo::WebUI::Internal {

// Native implementations of the web-view library's listener interfaces. The library calls `invoke` on a thread of
// its own; the callback runs on the frame thread, at the next drain of the main-thread context.
class WebViewJavaProxyListener {
public:
    static constexpr std::string_view javaInterface = "ru.pirrel.webuilib.IWebViewListener";

    explicit WebViewJavaProxyListener(std::function<void(const std::string&)> callback);
    void invoke(const std::string& value) const;

private:
    std::function<void(const std::string&)> _callback;
};

class WebViewCloseJavaProxyListener {
public:
    static constexpr std::string_view javaInterface = "ru.pirrel.webuilib.IWebViewCloseListener";

    explicit WebViewCloseJavaProxyListener(std::function<void()> callback);
    void invoke() const;

private:
    std::function<void()> _callback;
};

} // namespace Halvo::WebUI::Internal
