/*
 * Runs an advert request as a detached coroutine: the start callback, then a survey or an advert,
 * then the callbacks that fit the outcome. Show picks the source, ShowSurvey asks the survey
 * service, and Dispatch turns the single result into callbacks. The survey service sits in one
 * shared slot that SetSurveyService fills and a reset hook empties.
 */
#include "ui/utils/AdvertisingUtils.h"

#include "data/survey/BrumolaImpl.h"

#include "services/ads/HalvoAds.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace UI::Utils {

namespace {

using Halvo::Ads::AdsShowResult;
using Halvo::Ads::PlacementType;

// The slot is created on first use, and the hook that clears it is registered at the same moment.
std::shared_ptr<Tarvex::BrumolaWrapper::ISurveyService>& SurveySlot() {
    static const Runtime::ResetHooks::Registration reset("UI::Utils::AdvertisingUtils", [] { SurveySlot() = nullptr; });
    static std::shared_ptr<Tarvex::BrumolaWrapper::ISurveyService> survey;
    return survey;
}

Engine::Task<AdsShowResult> ShowSurvey() {
    // Held for the wait: a service replaced meanwhile still answers this request.
    std::shared_ptr<Tarvex::BrumolaWrapper::ISurveyService> survey = SurveySlot();
    // The fallback is looked up for each request and not stored, so a wrapper that appears later
    // is picked up by the next one.
    if (!survey)
        survey = Tarvex::BrumolaWrapper::BrumolaImpl::current();
    if (!survey)
        co_return AdsShowResult::NotInitialized;
    Engine::Task<AdsShowResult> offered = survey->OfferSurvey();
    co_return co_await offered;
}

Engine::Task<AdsShowResult> Show(PlacementType placementType) {
    if (placementType != PlacementType::RewardedVideo)
        co_return co_await Halvo::Ads::HalvoAds::ShowAd(placementType);
    const AdsShowResult survey = co_await ShowSurvey();
    // Any other survey answer is final, including a refusal: Skipped is returned as it is and no
    // video follows, whereas NotReady falls through to the video.
    if (survey != AdsShowResult::NotReady && survey != AdsShowResult::NotInitialized)
        co_return survey;
    co_return co_await Halvo::Ads::HalvoAds::ShowAd(PlacementType::RewardedVideo);
}

// Finished runs the result callback and then success; a closed offer or a skip runs the result
// callback alone, so it is neither success nor failure. NoInternet runs only its own callback, and
// everything else runs the result callback and then fail.
void Dispatch(const AdvertisingInfo& info, AdsShowResult result) {
    // Copies: a callback may clean the record up or reuse it for the next request.
    auto hasResult = info.HasResultAction;
    auto success = info.SuccessAction;
    auto fail = info.FailAction;
    auto noInternet = info.NoInternetAction;
    switch (result) {
    case AdsShowResult::Finished:
        if (hasResult)
            hasResult(result);
        if (success)
            success();
        return;
    case AdsShowResult::CloseOffer:
    case AdsShowResult::Skipped:
        if (hasResult)
            hasResult(result);
        return;
    case AdsShowResult::NoInternet:
        if (noInternet)
            noInternet();
        return;
    default:
        if (hasResult)
            hasResult(result);
        if (fail)
            fail();
        return;
    }
}

// Takes the shared pointer by value, so the record outlives the wait even if the window lets go of
// it. StartAction runs outside the try block: if it throws, no advert is shown and no outcome is
// dispatched.
Engine::Task<> Run(std::shared_ptr<AdvertisingInfo> info) {
    if (info->StartAction)
        info->StartAction();
    // Starts as Failed because an exception in Show skips the assignment, and Dispatch then takes
    // its default branch.
    AdsShowResult result = AdsShowResult::Failed;
    try {
        result = co_await Show(info->PlacementType);
    } catch (...) {
        // A show that broke counts as a failed advert, so the request still ends through its callbacks.
        Runtime::Log::Exception(std::current_exception());
    }
    Runtime::Log::Info("AdResult:" + Halvo::Ads::ToString(result));
    Dispatch(*info, result);
}

} // namespace

void AdvertisingUtils::ShowAdsOrSurvey(std::shared_ptr<AdvertisingInfo> adsInfo) {
    // Checked before the coroutine is made, so the exception reaches the caller and not the
    // forgotten task.
    if (!adsInfo)
        throw std::invalid_argument("AdvertisingUtils::ShowAdsOrSurvey: the request is null; pass an AdvertisingInfo");
    Halvo::Core::TaskExtension::Forget(Run(std::move(adsInfo)));
}

void AdvertisingUtils::Preload(PlacementType placementType) {
    Halvo::Ads::HalvoAds::Preload(placementType);
}

// Affects later requests only; passing null brings back the fallback to the survey wrapper.
void AdvertisingUtils::SetSurveyService(std::shared_ptr<Tarvex::BrumolaWrapper::ISurveyService> surveyService) {
    SurveySlot() = std::move(surveyService);
}

} // namespace UI::Utils
