/*
 * Checks which callbacks of an advertising request run, and in what order, for each result a
 * survey or an advert can give. The scripted adverts, the scripted survey and the request's
 * callbacks all write to one journal, so comparing it with an expected list checks the services
 * asked, the callbacks run and their order together. The adverts facade and the survey service are
 * process-wide, so state must be renewed between tests and between the rows of the table.
 */
#include "ui/utils/AdvertisingUtils.h"

#include "services/ads/Registration.h"

#include "platform/runtime/Log.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "tests/common/ScriptedAds.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Halvo::Ads::AdsShowResult;
using Halvo::Ads::PlacementType;
using Journal = std::vector<std::string>;

using Halvo::Testing::ScriptedAds;
using Halvo::Testing::ScriptedSurvey;

class AdvertisingUtilsTest : public ::testing::Test {
protected:
    // The mediation state is cleared on both sides of a test, so that neither an earlier test nor
    // this one leaks into the next.
    AdvertisingUtilsTest() {
        Engine::Sdk::Ads::Mediation::Reset();
        Halvo::Ads::RegisterTypes();
    }
    ~AdvertisingUtilsTest() override { Engine::Sdk::Ads::Mediation::Reset(); }

    // The process-wide facade, its default module scripted.
    ScriptedAds& Ads(std::optional<AdsShowResult> result) { return ScriptedAds::Install(journal, result); }
    // Without this call a test has no survey service, which is a case of its own: a rewarded video
    // then goes straight to the advert.
    void Survey(AdsShowResult result) {
        UI::Utils::AdvertisingUtils::SetSurveyService(
            std::make_shared<Halvo::Testing::ScriptedSurvey>(journal, result));
    }
    // Each callback writes a distinct entry, so a missing, extra or misplaced call shows in the
    // journal. The callbacks hold the fixture's pointer, so a request must not be answered after
    // the fixture is gone.
    std::shared_ptr<UI::Utils::AdvertisingInfo> Request(PlacementType placement) {
        auto info = std::make_shared<UI::Utils::AdvertisingInfo>();
        info->PlacementType = placement;
        info->StartAction = [this] { journal.push_back("start"); };
        info->NoInternetAction = [this] { journal.push_back("no internet"); };
        info->HasResultAction = [this](AdsShowResult r) { journal.push_back("result " + Halvo::Ads::ToString(r)); };
        info->SuccessAction = [this] { journal.push_back("success"); };
        info->FailAction = [this] { journal.push_back("fail"); };
        return info;
    }

    Halvo::Testing::TestWorld world;
    Journal journal;
};

} // namespace

TEST_F(AdvertisingUtilsTest, ARewardedVideoIsFirstOfferedAsASurveyAndTheOutcomePicksTheCallbacks) {
    constexpr auto Rewarded = PlacementType::RewardedVideo;
    constexpr auto Interstitial = PlacementType::Interstitial;
    struct Case {
        PlacementType placement;
        std::optional<AdsShowResult> survey; // none: no survey service
        AdsShowResult advert;
        // The survey's result if the survey settled the matter, otherwise the advert's. In the
        // first row the survey says Finished and the advert Failed; the outcome Finished shows
        // that the advert was not asked.
        AdsShowResult outcome;
        Journal expected;
    };
    // For rewarded videos, a survey that is NotInitialized or NotReady hands over to the advert,
    // while Finished or Failed is final. Finished adds "success"; Skipped and CloseOffer report
    // only the result, with neither success nor fail; NoInternet replaces the result entry
    // altogether. The interstitial rows have a survey ready to finish, so asking it by mistake
    // would add "survey" to the journal.
    const std::vector<Case> cases = {
        {Rewarded,
         AdsShowResult::Finished,
         AdsShowResult::Failed,
         AdsShowResult::Finished,
         {"start", "survey", "result Finished", "success"}},
        {Rewarded,
         AdsShowResult::Failed,
         AdsShowResult::Finished,
         AdsShowResult::Failed,
         {"start", "survey", "result Failed", "fail"}},
        {Rewarded,
         AdsShowResult::NotInitialized,
         AdsShowResult::Finished,
         AdsShowResult::Finished,
         {"start", "survey", "advert RewardedVideo", "result Finished", "success"}},
        {Rewarded,
         AdsShowResult::NotReady,
         AdsShowResult::Skipped,
         AdsShowResult::Skipped,
         {"start", "survey", "advert RewardedVideo", "result Skipped"}},
        {Rewarded,
         std::nullopt,
         AdsShowResult::CloseOffer,
         AdsShowResult::CloseOffer,
         {"start", "advert RewardedVideo", "result CloseOffer"}},
        {Rewarded,
         AdsShowResult::NotReady,
         AdsShowResult::NoInternet,
         AdsShowResult::NoInternet,
         {"start", "survey", "advert RewardedVideo", "no internet"}},
        {Rewarded,
         AdsShowResult::NotInitialized,
         AdsShowResult::NotReady,
         AdsShowResult::NotReady,
         {"start", "survey", "advert RewardedVideo", "result NotReady", "fail"}},
        {Interstitial,
         AdsShowResult::Finished,
         AdsShowResult::Finished,
         AdsShowResult::Finished,
         {"start", "advert Interstitial", "result Finished", "success"}},
        {Interstitial,
         AdsShowResult::Finished,
         AdsShowResult::Unknown,
         AdsShowResult::Unknown,
         {"start", "advert Interstitial", "result Unknown", "fail"}},
        {Interstitial,
         AdsShowResult::Finished,
         AdsShowResult::None,
         AdsShowResult::None,
         {"start", "advert Interstitial", "result None", "fail"}},
    };
    for (const Case& c : cases) {
        // A new world and an empty journal for each row. The std::nullopt row expects no "survey"
        // entry although the row before it installed a service.
        Halvo::Testing::TestWorld fresh;
        journal.clear();
        Ads(c.advert);
        if (c.survey)
            Survey(*c.survey);
        Runtime::LogCapture log;

        UI::Utils::AdvertisingUtils::ShowAdsOrSurvey(Request(c.placement));
        const std::string outcome = Halvo::Ads::ToString(c.outcome);
        EXPECT_EQ(journal, c.expected) << outcome;
        // The result is logged for every row, including NoInternet, which never reaches
        // HasResultAction.
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "AdResult:" + outcome)) << outcome;
    }
}

TEST_F(AdvertisingUtilsTest, ReturnsAtOnceAndACleanedUpRequestHearsNothingOfItsLateResult) {
    // With no scripted result the advert stays pending until Answer, so the first check sees the
    // journal while the request is still open.
    ScriptedAds& ads = Ads(std::nullopt);
    auto info = Request(PlacementType::Interstitial);
    UI::Utils::AdvertisingUtils::ShowAdsOrSurvey(info);
    EXPECT_EQ(journal, (Journal{"start", "advert Interstitial"}));

    // The test still holds the request, so the silence that follows comes from Cleanup and not
    // from the request having been freed.
    info->Cleanup();
    ads.Answer(AdsShowResult::Finished);
    // The tick gives a late result the chance to arrive; without it the unchanged journal would
    // prove less.
    world.Tick();
    EXPECT_EQ(journal, (Journal{"start", "advert Interstitial"}));
}

TEST_F(AdvertisingUtilsTest, PreloadAsksTheAdvertsFacade) {
    Ads(AdsShowResult::Finished);
    UI::Utils::AdvertisingUtils::Preload(PlacementType::Interstitial);
    // Preloading writes this single entry: nothing is shown and no survey is asked.
    EXPECT_EQ(journal, Journal{"preload Interstitial"});
}

TEST_F(AdvertisingUtilsTest, ANullRequestIsAProgrammingError) {
    EXPECT_THROW(UI::Utils::AdvertisingUtils::ShowAdsOrSurvey(nullptr), std::invalid_argument);
}
