#pragma once

#include <string>

namespace Halvo::WebUI::Internal {

// A web view back end. Released by destruction.
class INativeWebView {
public:
    virtual ~INativeWebView() = default;
    virtual void Show(const std::string& url) = 0;
    virtual void Close() = 0;
};

} // namespace Halvo::WebUI::Internal
