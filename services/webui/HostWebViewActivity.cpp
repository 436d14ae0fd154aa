#include "services/webui/HostWebViewActivity.h"

#include "platform/net/NetworkWorker.h"

#include <cctype>
#include <mutex>
#include <string_view>

namespace Halvo::WebUI::Internal {

namespace {

constexpr long HopTimeoutSeconds = 30;

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// `location` against `base`, as a browser resolves it; a fragment is kept. Empty when curl can't make sense of it.
std::string Resolve(const std::string& base, const std::string& location) {
    CURLU* url = curl_url();
    std::string resolved;
    char* text = nullptr;
    if (curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK)
        resolved = text;
    curl_free(text);
    curl_url_cleanup(url);
    return resolved;
}

} // namespace

struct HostWebViewActivity::Shared {
    std::mutex mutex;
    std::shared_ptr<WebViewJavaProxyListener> onLoad;
    std::shared_ptr<WebViewJavaProxyListener> onError;
    std::shared_ptr<WebViewCloseJavaProxyListener> onClose;
    bool open = false;
    // Bumped by every start and close, so that a hop of an earlier navigation reports nothing.
    unsigned generation = 0;
    std::shared_ptr<Engine::Net::NetworkTransfer> hop;
};

namespace {

// One request of a navigation: no redirect is followed, the body is dropped.
class Hop final : public Engine::Net::NetworkTransfer, public std::enable_shared_from_this<Hop> {
public:
    Hop(std::weak_ptr<HostWebViewActivity::Shared> shared, unsigned generation, std::string url, int redirects)
        : _shared(std::move(shared))
        , _generation(generation)
        , _url(std::move(url))
        , _redirects(redirects) {
        _request = _url.substr(0, _url.find('#'));
        CURL* easy = Easy();
        curl_easy_setopt(easy, CURLOPT_URL, _request.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, HopTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Hop::OnWrite);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Hop::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    }

    // Worker thread.
    void Finish(CURLcode code) override;

    // Under the shared lock: makes this hop the navigation's current one and starts it.
    static void Start(HostWebViewActivity::Shared& shared, std::shared_ptr<Hop> hop) {
        shared.hop = hop;
        Engine::Net::NetworkWorker::Instance().Start(std::move(hop));
    }

private:
    static std::size_t OnWrite(char*, std::size_t, std::size_t count, void*) { return count; }
    static std::size_t OnHeader(char* data, std::size_t, std::size_t count, void* user) {
        auto& hop = *static_cast<Hop*>(user);
        const std::string_view line(data, count);
        if (line.starts_with("HTTP/"))
            hop._location.clear();
        else if (StartsWithIgnoreCase(line, "Location:"))
            hop._location = Trim(line.substr(9));
        return count;
    }

    std::weak_ptr<HostWebViewActivity::Shared> _shared;
    unsigned _generation;
    std::string _url;
    std::string _request;
    int _redirects;
    std::string _location;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

void Hop::Finish(CURLcode code) {
    auto shared = _shared.lock();
    if (!shared || code == CURLE_ABORTED_BY_CALLBACK)
        return;
    std::lock_guard lock(shared->mutex);
    if (!shared->open || shared->generation != _generation)
        return;
    shared->hop.reset();
    if (code != CURLE_OK) {
        if (shared->onError)
            shared->onError->invoke(_errorBuffer[0] != '\0' ? _errorBuffer : curl_easy_strerror(code));
        return;
    }
    if (shared->onLoad)
        shared->onLoad->invoke(_url);
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 300 || status >= 400 || _location.empty())
        return;
    const std::string next = Resolve(_url, _location);
    if (next.empty() || _redirects >= HostWebViewActivity::MaxRedirects) {
        if (shared->onError)
            shared->onError->invoke(next.empty() ? "bad redirect address" : "too many redirects");
        return;
    }
    Start(*shared, std::make_shared<Hop>(_shared, _generation, next, _redirects + 1));
}

void Close(HostWebViewActivity::Shared& shared) {
    std::lock_guard lock(shared.mutex);
    if (!shared.open)
        return;
    shared.open = false;
    ++shared.generation;
    if (shared.hop)
        shared.hop->RequestAbort();
    shared.hop.reset();
    if (shared.onClose)
        shared.onClose->invoke();
}

} // namespace

HostWebViewActivity::HostWebViewActivity()
    : _shared(std::make_shared<Shared>()) {}

HostWebViewActivity::~HostWebViewActivity() {
    std::lock_guard lock(_shared->mutex);
    ++_shared->generation;
    if (_shared->hop)
        _shared->hop->RequestAbort();
}

void HostWebViewActivity::SetOnLoadListener(std::shared_ptr<WebViewJavaProxyListener> listener) {
    std::lock_guard lock(_shared->mutex);
    _shared->onLoad = std::move(listener);
}

void HostWebViewActivity::SetOnErrorListener(std::shared_ptr<WebViewJavaProxyListener> listener) {
    std::lock_guard lock(_shared->mutex);
    _shared->onError = std::move(listener);
}

void HostWebViewActivity::SetOnCloseListener(std::shared_ptr<WebViewCloseJavaProxyListener> listener) {
    std::lock_guard lock(_shared->mutex);
    _shared->onClose = std::move(listener);
}

void HostWebViewActivity::StartWebViewActivity(const std::string& url) {
    std::lock_guard lock(_shared->mutex);
    if (_shared->hop)
        _shared->hop->RequestAbort();
    _shared->open = true;
    const unsigned generation = ++_shared->generation;
    Hop::Start(*_shared, std::make_shared<Hop>(_shared, generation, url, 0));
}

void HostWebViewActivity::CloseWebViewActivity() {
    Close(*_shared);
}

void HostWebViewActivity::CloseByUser() {
    Close(*_shared);
}

bool HostWebViewActivity::isOpen() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->open;
}

} // namespace Halvo::WebUI::Internal
