/*
 * Runs one survey offer as a coroutine over an SDK that answers through callbacks. Init builds the
 * wrapper, publishes it through Instance and attaches the callbacks, which record each answer in
 * _surverState. Show resets that state, asks for a survey, polls until a callback has changed it
 * and then turns the outcome into an advert result. The start and end callbacks also report to
 * analytics.
 */
#include "data/survey/BrumolaImpl.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <exception>
#include <utility>

namespace Tarvex::BrumolaWrapper {

namespace {

using Halvo::Ads::AdsShowResult;

// The pause between two looks at the state, so an answer is noticed up to about this much later
// than it came.
constexpr int PollMilliseconds = 200;

std::shared_ptr<BrumolaImpl>& Instance() {
    // Registered once, on the first call. The hook calls Instance itself, so it must not run while
    // this registration is still being built.
    static const Runtime::ResetHooks::Registration reset("Tarvex::BrumolaWrapper::BrumolaImpl",
                                                         [] { Instance() = nullptr; });
    static std::shared_ptr<BrumolaImpl> instance;
    return instance;
}

} // namespace

std::shared_ptr<BrumolaImpl> BrumolaImpl::current() {
    return Instance();
}

void BrumolaImpl::Init(std::string appKey, std::int32_t showSurveyRate) {
    auto wrapper = std::make_shared<BrumolaImpl>();
    // Show takes the count modulo this rate, so a 0 would divide by zero.
    if (showSurveyRate < 1) {
        Runtime::Log::Warning("BrumolaImpl: ShowSurveyRate " + std::to_string(showSurveyRate) +
                              " is below 1; a survey is offered on every call");
        showSurveyRate = 1;
    }
    wrapper->_showSurveyRate = showSurveyRate;
    wrapper->_appKey = std::move(appKey);
    // Published before the SDK exists. If building the SDK throws, the wrapper stays in place with
    // a null SDK, which Show answers with NotInitialized.
    Instance() = wrapper;
    // The id names the player to advertisers: it goes to the survey SDK only, never to the log.
    const std::string advertisingId = GetAdvertisingID();
    wrapper->_sdkInstance = std::make_unique<Engine::Sdk::Survey::SurveySdk>(
        Engine::Sdk::Survey::SurveyOptions{false, advertisingId, wrapper->_appKey});
    Engine::Sdk::Survey::SurveySdk& sdk = *wrapper->_sdkInstance;
    // The callbacks hold a plain pointer: the wrapper owns the SDK and the SDK holds the
    // callbacks, so a shared pointer here would form a cycle that keeps both alive.
    BrumolaImpl* self = wrapper.get();
    sdk.onInitialized = [self] { self->OnInitialized(); };
    sdk.onInitializationError = [self](const std::string& error) { self->OnInitializationError(error); };
    sdk.onError = [self](const std::string& error) { self->OnError(error); };
    sdk.onSurveyAvailable = [self] { self->OnSurveyAvailable(); };
    sdk.onSurveyUnavailable = [self] { self->OnSurveyUnavailable(); };
    sdk.onSurveyStart = [self] { self->OnSurveyStart(); };
    sdk.onSuccess = [self](std::optional<int> res) { self->OnSuccess(res); };
    sdk.onFail = [self](const std::optional<Engine::Sdk::Survey::SurveyFailData>& data) { self->OnFail(data); };
    sdk.onLoadFail = [self] { self->OnLoadFail(); };
}

// Never lets a std::exception out: a failed Java call, a null info object and an empty id all end
// as "none", so Init can go on without an id.
std::string BrumolaImpl::GetAdvertisingID() {
    try {
        Engine::Android::JavaClass player(Engine::Android::HostJavaEnvironment::PlayerActivityClass);
        Engine::Android::JavaObject activity = player.GetStatic<Engine::Android::JavaObject>("currentActivity");
        Engine::Android::JavaClass client(Engine::Android::HostJavaEnvironment::AdvertisingIdClientClass);
        Engine::Android::JavaObject info =
            client.CallStatic<Engine::Android::JavaObject>("getAdvertisingIdInfo", activity);
        if (info.IsNull())
            return "none";
        const std::string id = info.Call<std::string>("getId");
        return id.empty() ? "none" : id;
    } catch (const std::exception& error) {
        Runtime::Log::Warning(std::string("BrumolaImpl: no advertising id: ") + error.what());
        return "none";
    }
}

Engine::Task<AdsShowResult> BrumolaImpl::ShowSurvey() {
    // Held for the wait: a wrapper replaced meanwhile still answers this offer.
    std::shared_ptr<BrumolaImpl> wrapper = Instance();
    if (!wrapper)
        co_return AdsShowResult::NotInitialized;
    Engine::Task<AdsShowResult> shown = wrapper->Show();
    co_return co_await shown;
}

// The coroutine keeps only `this`, so its caller has to hold the wrapper until the task ends.
Engine::Task<AdsShowResult> BrumolaImpl::Show() {
    // With a rate of 3 the count goes 1, 2, 0, so the third call is the first to offer a survey;
    // with a rate of 1 it is 0 each time. The count moves on even if the SDK turns out not to be
    // ready, and that turn is then used up.
    _currentSurveyCount = (_currentSurveyCount + 1) % _showSurveyRate;
    if (_currentSurveyCount != 0)
        co_return AdsShowResult::NotInitialized;
    if (!_sdkInstance || !_initialized)
        co_return AdsShowResult::NotInitialized;
    // Must come before HasSurvey: an answer given during that call would otherwise be wiped, and
    // the loop below would keep waiting for it.
    _surverState = SurverAvailableState::NotInited;
    _sdkInstance->HasSurvey();
    while (_surverState == SurverAvailableState::NotInited) {
        Engine::Task<> pause = Engine::Task<>::Delay(PollMilliseconds);
        co_await pause;
    }
    if (_surverState == SurverAvailableState::Unavailable)
        co_return AdsShowResult::NotReady;
    _sdkInstance->ShowSurvey();
    while (_surverState == SurverAvailableState::Show) {
        Engine::Task<> pause = Engine::Task<>::Delay(PollMilliseconds);
        co_await pause;
    }
    // Only a completed survey earns Finished.
    co_return _surverState == SurverAvailableState::Complete ? AdsShowResult::Finished : AdsShowResult::Failed;
}

void BrumolaImpl::OnInitialized() {
    _initialized = true;
}

// _initialized starts as true, so it is this callback that closes the way for offers; a later
// OnInitialized opens it again.
void BrumolaImpl::OnInitializationError(const std::string& /*error*/) {
    _initialized = false;
}

// Leaves both NotInited and Show, so either wait in Show ends.
void BrumolaImpl::OnError(const std::string& /*error*/) {
    _surverState = SurverAvailableState::Fail;
}

void BrumolaImpl::OnSurveyAvailable() {
    Runtime::Log::Info("Survey Available");
    _surverState = SurverAvailableState::Available;
}

void BrumolaImpl::OnSurveyUnavailable() {
    Runtime::Log::Info("Survey Unavailable");
    _surverState = SurverAvailableState::Unavailable;
}

// Handled like a missing survey: an offer waiting for availability ends as NotReady, not as
// Failed.
void BrumolaImpl::OnLoadFail() {
    Runtime::Log::Info("Survey LoadFail");
    _surverState = SurverAvailableState::Unavailable;
}

void BrumolaImpl::OnSurveyStart() {
    Runtime::Log::Info("Survey Start!");
    _surverState = SurverAvailableState::Show;
    _surveyAnalytics.ReportSurveyStarted();
}

// The state change lets the waiting Show finish; the value passed by the SDK plays no part in the
// result.
void BrumolaImpl::OnSuccess(std::optional<int> /*res*/) {
    Runtime::Log::Info("Survey Complete!");
    _surverState = SurverAvailableState::Complete;
    _surveyAnalytics.ReportSurveyResult(AdsShowResult::Finished);
}

void BrumolaImpl::OnFail(const std::optional<Engine::Sdk::Survey::SurveyFailData>& data) {
    Runtime::Log::Info("Survey Error");
    if (data) {
        Runtime::Log::Info("Fail data user_id:" + data->user_id);
        Runtime::Log::Info("Fail data survey_key:" + data->survey_key);
    }
    // Without data the survey has still ended: a shown survey that stayed Show would wait for ever.
    _surverState = SurverAvailableState::Fail;
    _surveyAnalytics.ReportSurveyResult(AdsShowResult::Failed);
}

} // namespace Tarvex::BrumolaWrapper
