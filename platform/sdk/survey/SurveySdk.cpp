/*
 * Records the calls made on the SDK and turns scripted state into callbacks. HasSurvey and
 * ShowSurvey log the call first and then act on the script, while the Raise methods let the driver
 * send any callback directly. Each callback runs inside the call that raises it.
 */
#include "platform/sdk/survey/SurveySdk.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Sdk::Survey {

namespace {

template <class Callback, class... Args> void Raise(const Callback& callback, const Args&... args) {
    if (callback)
        callback(args...);
}

} // namespace

SurveySdk::SurveySdk(SurveyOptions options, std::string /*extra1*/, std::string /*extra2*/)
    : _options(std::move(options)) {}

void SurveySdk::HasSurvey() {
    // Logged before the key check, so refused requests count too.
    _calls.emplace_back("HasSurvey");
    if (_options.appKey.empty()) {
        Raise(onError, std::string("no application key"));
        return;
    }
    // Pending stays silent here; the driver answers later through RaiseAvailability.
    if (_availability != Availability::Pending)
        RaiseAvailability(_availability);
}

void SurveySdk::ShowSurvey() {
    _calls.emplace_back("ShowSurvey");
    // Checked before availability, so a scripted failure throws even when no survey is available.
    // The call is already logged by then.
    if (_failShow)
        throw std::runtime_error("SurveySdk: the survey page could not be shown");
    if (_availability == Availability::Available && _opens)
        Raise(onSurveyStart);
}

int SurveySdk::CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

void SurveySdk::RaiseInitialized() {
    Raise(onInitialized);
}

void SurveySdk::RaiseInitializationError(const std::string& error) {
    Raise(onInitializationError, error);
}

void SurveySdk::RaiseError(const std::string& error) {
    Raise(onError, error);
}

void SurveySdk::RaiseAvailability(Availability availability) {
    switch (availability) {
    case Availability::Available:
        Raise(onSurveyAvailable);
        break;
    case Availability::Unavailable:
        Raise(onSurveyUnavailable);
        break;
    case Availability::LoadFail:
        Raise(onLoadFail);
        break;
    case Availability::Error:
        // An availability of Error shares onError with the missing key; only the text tells them
        // apart.
        Raise(onError, std::string("survey request failed"));
        break;
    case Availability::Pending:
        break;
    }
}

void SurveySdk::RaiseSuccess(std::optional<int> result) {
    Raise(onSuccess, result);
}

void SurveySdk::RaiseFail(const std::optional<SurveyFailData>& data) {
    Raise(onFail, data);
}

} // namespace Engine::Sdk::Survey
