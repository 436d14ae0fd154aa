#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace Halvo::WebUI::Internal {

// What a web view back end reports. Frame thread only: back ends whose reports come from elsewhere marshal them
// here first.
class NativeWebViewEvents {
public:
    Runtime::Event<const std::string&> onLoad;     // a page address was loaded
    Runtime::Event<const std::string&> onLoadFail; // an error text
    Runtime::Event<> onClose;

    void InvokeOnLoad(const std::string& url) const { onLoad.Raise(url); }
    void InvokeOnLoadFail(const std::string& error) const { onLoadFail.Raise(error); }
    void InvokeOnClose() const { onClose.Raise(); }
};

} // namespace Halvo::WebUI::Internal
