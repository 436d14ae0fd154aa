#pragma once

#include "data/survey/ISurveyService.h"
#include "ui/utils/AdvertisingInfo.h"

#include "services/ads/PlacementType.h"

#include <memory>

namespace UI::Utils {

// The one entry through which windows ask for adverts. Frame thread only.
class AdvertisingUtils {
public:
    // Starts the request and returns at once; the outcome arrives through the record's callbacks, read when it
    // arrives (so AdvertisingInfo::Cleanup silences a late one). A rewarded video is first offered to the survey
    // service: a completed survey counts as a watched video, and only NotReady or NotInitialized show the video.
    // A null record is a programming error and throws.
    static void ShowAdsOrSurvey(std::shared_ptr<AdvertisingInfo> adsInfo);
    // Asks the adverts facade to load an advert of that placement ahead of time.
    static void Preload(Halvo::Ads::PlacementType placementType);

    // The survey service offered before rewarded videos; none (the start) offers the survey wrapper's, which answers
    // NotInitialized until it is initialised, so the video shows.
    static void SetSurveyService(std::shared_ptr<Tarvex::BrumolaWrapper::ISurveyService> surveyService);
};

} // namespace UI::Utils
