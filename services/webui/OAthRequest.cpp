/*
 * Drives one sign-in from the authorisation address to a response. Execute shows the page and
 * waits on _completeState, while the web view's events fill in _response. Endings reported by the
 * view go through Complete, which empties _completeState, so the first one wins and later loads or
 * failures are ignored.
 */
#include "services/webui/OAthRequest.h"

#include "services/webui/OAthUrl.h"

#include "platform/net/Reachability.h"
#include "platform/runtime/DateTime.h"

#include <random>
#include <stdexcept>

namespace Halvo::WebUI::OAth {

namespace {

// One hex digit from the low four bits of each draw, 32 in all. Hex digits need no
// percent-encoding, so CreateAuthUrl appends the state as it is.
std::string NewState() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device random;
    std::string state;
    for (int i = 0; i < 32; ++i)
        state += Digits[random() & 0xF];
    return state;
}

} // namespace

OAthRequest::OAthRequest(OAthConfig config)
    : _config(std::move(config))
    , _state(NewState()) {}

std::string OAthRequest::CreateAuthUrl() const {
    return _config.authUrl + "?client_id=" + EscapeDataString(_config.clientID) +
           "&scope=" + EscapeDataString(_config.scope) + "&redirect_uri=" + EscapeDataString(_config.redirectUrl) +
           "&display=" + EscapeDataString(_config.display) + "&response_type=token&" + StateParameter + "=" + _state +
           "&time_wrap=" + std::to_string(Runtime::DateTime::Now().Ticks());
}

Engine::Task<> OAthRequest::Execute() {
    if (_started)
        throw std::logic_error("OAthRequest::Execute: a request runs once; make a new one");
    // Set before the network check, so an attempt made offline uses the request up too.
    _started = true;
    _response = {};
    if (Engine::Net::Reachability::Get() == Engine::Net::NetworkReachability::NotReachable) {
        _response.errorMessage = NetworkNotReachable;
        co_return;
    }
    const std::string url = CreateAuthUrl();
    _nativeWebView = std::make_unique<Internal::NativeWebView>();
    _subscriptions.push_back(_nativeWebView->onLoad.SubscribeScoped([this](const std::string& page) { OnLoad(page); }));
    _subscriptions.push_back(
        _nativeWebView->onLoadFail.SubscribeScoped([this](const std::string& error) { OnLoadFail(error); }));
    _subscriptions.push_back(_nativeWebView->onClose.SubscribeScoped([this] { OnClose(); }));
    // Made before Show, so that a failure reported during Show completes the request.
    _completeState.emplace();
    // Taken before Show, because Complete may empty _completeState during it; the await below then
    // finds a finished task.
    const Engine::Task<> completed = _completeState->Task();
    _nativeWebView->Show(url);
    co_await completed;
    // Complete resumes this code from inside a web view event; the delay lets that call return
    // before the view is destroyed.
    co_await Engine::Task<>::Delay(ReleaseDelayMilliseconds);
    _subscriptions.clear();
    _nativeWebView.reset();
}

void OAthRequest::OnLoad(const std::string& url) {
    if (!_completeState)
        return;
    const auto page = ParseUrl(url);
    const auto redirect = ParseUrl(_config.redirectUrl);
    if (!page || !redirect || !IsSameEndpoint(*page, *redirect))
        return;
    ReadRedirect(page->fragment);
    FinishWithClosing();
}

// Comparing an empty optional with _state gives unequal, so a missing state needs no check of its
// own. A redirect without a token ends as NoAccessToken before the state is looked at.
void OAthRequest::ReadRedirect(const std::string& fragment) {
    const QueryParameters parameters = ParseQuery(fragment);
    _response.token.reset();
    auto accessToken = FindParameter(parameters, _config.paramNameAccessToken);
    if (!accessToken) {
        _response.errorMessage = NoAccessToken;
        return;
    }
    // A token this request did not ask for (another state, or none) may be one planted by someone else.
    if (FindParameter(parameters, StateParameter) != _state) {
        _response.errorMessage = StateMismatch;
        return;
    }
    _response.errorMessage.reset();
    _response.token = OAthToken{std::move(accessToken), FindParameter(parameters, _config.paramNameExpiresIn),
                                FindParameter(parameters, _config.paramNameUserId),
                                FindParameter(parameters, _config.paramNameEmail)};
}

void OAthRequest::OnLoadFail(const std::string& error) {
    if (!_completeState)
        return;
    _response.token.reset();
    _response.errorMessage = error;
    FinishWithClosing();
}

void OAthRequest::OnClose() {
    // Keeps an answer already recorded; only a view closed before any answer gets this error.
    if (!_response.token && !_response.errorMessage)
        _response.errorMessage = NoAccessToken;
    Complete();
}

// If Close raises onClose at once, OnClose completes the request first and the Complete below
// finds nothing left to do. _response must therefore be filled in before this is called.
void OAthRequest::FinishWithClosing() {
    _nativeWebView->Close();
    Complete();
}

void OAthRequest::Complete() {
    if (!_completeState)
        return;
    // Cleared first: the awaiting code resumes inside TrySetResult.
    auto completion = std::move(*_completeState);
    _completeState.reset();
    completion.TrySetResult();
}

} // namespace Halvo::WebUI::OAth
