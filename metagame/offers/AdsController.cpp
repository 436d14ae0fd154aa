/*
 * Plays an advert as one coroutine that spans the whole flow: fade, start report, advert, end
 * report and then the message for the result. A failure while showing the advert becomes a result
 * like the others, so it goes through the same reporting and message path. The scene references
 * and messages are set beforehand through the injectors and setters, and an unset dialog, fader or
 * connectivity check is tolerated. The component may be destroyed while the advert plays, so
 * nothing of it is used after that wait until it is known to be still there.
 */
#include "metagame/offers/AdsController.h"

#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/TaskExtension.h"
#include "core/connectivity/CheckInternetConfig.h"
#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "services/ads/HalvoAds.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Metagame::Offers {
namespace {

using Data::TarvexAnalytics;
using Halvo::Ads::AdsShowResult;
using Halvo::Core::Asyncs::Promise;
using Halvo::Core::Asyncs::TaskExtension::ToPromise;

void ReportStart(Data::AdvertisingType type) {
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::StartAdvertisingEvent))
        ->AddParam(TarvexAnalytics::ItemTypeParam, Data::ToString(type))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// Sent once the connectivity check has answered, which the message after the advert does not wait for.
Promise<> ReportEnd(Engine::Task<bool> check, Data::AdvertisingType type, AdsShowResult result, float playTime) {
    // The answer is awaited before the event is built, because the event carries it as a
    // parameter; the arguments are taken by value so that they outlive the caller's statement.
    const bool online = co_await ToPromise(std::move(check));
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::EndAdvertisingEvent))
        ->AddParam(TarvexAnalytics::ItemTypeParam, Data::ToString(type))
        .AddParam(TarvexAnalytics::ResultParam, Halvo::Ads::ToString(result))
        .AddParam(TarvexAnalytics::InternetParam, online)
        .AddParam(TarvexAnalytics::PlayTimeParam, playTime)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace

AdsController::AdsController() = default;
AdsController::~AdsController() = default;

void AdsController::Inject(UI::Dialogs::Fader* fader) {
    _fader = fader;
}

void AdsController::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) {
    _simpleDialog = simpleDialog;
}

Promise<AdsShowResult> AdsController::ShowAd(Data::AdvertisingType type) {
    // One scope over the advert and its message: the fader stays until the message is dismissed.
    std::unique_ptr<Halvo::Core::IDisposable> fade;
    // Without a fader `fade` stays null and the advert is shown uncovered. The handle is a local
    // of the coroutine, so every way out releases it, including the early return below.
    if (UI::Dialogs::Fader* fader = _fader.Get())
        fade = fader->Fade();
    // Lets the code after the wait find out whether this object still exists; `this` alone could
    // not tell.
    const Engine::ObjectRef<AdsController> self(this);
    const Runtime::DateTime started = Halvo::Core::TimeUtils::GameDateTime::Now();
    ReportStart(type);
    AdsShowResult result = AdsShowResult::Unknown;
    try {
        Promise<AdsShowResult> show = ToPromise(Halvo::Ads::HalvoAds::ShowAd());
        // The wait sits inside the try, so a failure that arrives while the advert is running is
        // caught as well as one thrown on starting it.
        result = co_await show;
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
        // The exception goes no further: the caller gets Failed and the player sees the error
        // message.
        result = AdsShowResult::Failed;
    }
    // Taken before the message opens, so the time the player spends reading it is not counted. The
    // seconds are fractional, so an advert of 15.5 seconds reports 15.5.
    const auto playTime = static_cast<float>((Halvo::Core::TimeUtils::GameDateTime::Now() - started).TotalSeconds());
    // The runner may go with its scene while the advert plays.
    if (!self.Get())
        co_return result;
    Halvo::Core::CheckInternetConfig* check = _checkInternet.Get();
    if (!check)
        Runtime::Log::Warning("AdsController '" + name() +
                              "': no connectivity check; the advert's end reports no internet. Set _checkInternet");
    // Started and not awaited, so a slow connectivity check does not hold back the message.
    // Without a check, a task that already holds false stands in for it.
    Halvo::Core::Asyncs::PromiseExtension::Forget(
        ReportEnd(check ? static_cast<Halvo::Core::IInternetCheck&>(*check).CheckInternet()
                        : Engine::Task<bool>::FromResult(false),
                  type, result, playTime));
    Promise<> message = ShowUserMessage(result);
    co_await message;
    co_return result;
}

Promise<> AdsController::ShowUserMessage(AdsShowResult result) {
    // Unknown and Failed have no case of their own and take the default, as would a result added
    // later.
    switch (result) {
    case AdsShowResult::Finished:
        co_return;
    case AdsShowResult::NoInternet: {
        Promise<> shown = ShowMessage(_noInternetMessage);
        co_await shown;
        co_return;
    }
    case AdsShowResult::Skipped: {
        Promise<> shown = ShowMessage(_adsSkippedMessage);
        co_await shown;
        co_return;
    }
    default: {
        Promise<> shown = ShowMessage(_adsErrorMessage);
        co_await shown;
        co_return;
    }
    }
}

Promise<> AdsController::ShowMessage(Halvo::Support::DialogMessage message) {
    UI::Metagame::Windows::MainWindow::SimpleDialog* dialog = _simpleDialog.Get();
    // Returning here completes the promise at once, so ShowAd still delivers its result when there
    // is no dialog. The text is logged before the moves below empty it.
    if (!dialog) {
        Runtime::Log::Warning("AdsController '" + name() + "': no message dialog for '" + message.text +
                              "'; the offers' injector hands it over");
        co_return;
    }
    Promise<> shown = dialog->ShowMessage(std::move(message.title), std::move(message.text), false);
    co_await shown;
}

void AdsController::SetCheckInternet(Halvo::Core::CheckInternetConfig* checkInternet) {
    _checkInternet = checkInternet;
}

void AdsController::SetMessages(Halvo::Support::DialogMessage noInternet, Halvo::Support::DialogMessage adsError,
                                Halvo::Support::DialogMessage adsSkipped) {
    _noInternetMessage = std::move(noInternet);
    _adsErrorMessage = std::move(adsError);
    _adsSkippedMessage = std::move(adsSkipped);
}

} // namespace Metagame::Offers
