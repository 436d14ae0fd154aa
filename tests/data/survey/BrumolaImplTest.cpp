/*
 * Drives survey offers through BrumolaImpl against a scriptable SDK and checks the result each
 * offer's task ends with. Start() initialises the wrapper and returns its SDK, a test then scripts
 * or raises the SDK's answers, and ticks of the scenario let the pending offer proceed. Reported
 * analytics events go into a shared vector that Drain() empties. The Java environment is static
 * and is reset after each test.
 */
#include "data/survey/BrumolaImpl.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace Tarvex::BrumolaWrapper {
namespace {

using Engine::Sdk::Survey::SurveyFailData;
using Engine::Sdk::Survey::SurveySdk;
using Halvo::Ads::AdsShowResult;
using Halvo::Testing::ReportedEvent;

constexpr const char* AppKey = "a1B2u3O9z4W0l3L4j0W4g1R5p8U8a8H5o4K4c7S7h2U1y4B3p9K6f2J8i0J7j6W0";

class BrumolaImplTest : public ::testing::Test {
protected:
    // Tests change the advertising id and script failures in static state, which would otherwise
    // carry over into the next test.
    ~BrumolaImplTest() override { Engine::Android::HostJavaEnvironment::Reset(); }

    // Each call runs Init again, so use the reference from the latest call. The default rate of 1
    // lets each offer reach the SDK, which keeps the rate out of tests that aren't about it.
    SurveySdk& Start(std::int32_t rate = 1) {
        BrumolaImpl::Init(AppKey, rate);
        return *BrumolaImpl::current()->sdk();
    }
    // Frames of 100 ms until the offer answers (at most 3 s).
    AdsShowResult Answer(const Engine::Task<AdsShowResult>& offer) {
        // Completion is checked before ticking, so an offer that has already answered uses up no
        // frame.
        for (int frame = 0; frame < 30 && !offer.IsCompleted(); ++frame)
            scenario.Tick(0.1);
        EXPECT_TRUE(offer.IsCompleted());
        // After a timeout the failed expectation doesn't stop the test, so None is returned
        // instead of asking an unfinished task for its result.
        return offer.IsCompleted() ? offer.GetResult() : AdsShowResult::None;
    }
    // Ticks once before collecting, so events still waiting for a frame are included.
    std::vector<ReportedEvent> Drain() {
        scenario.Tick();
        std::vector<ReportedEvent> events = std::move(*received);
        // A moved-from vector has unspecified contents, so it is cleared explicitly. The vector
        // object stays the same because the recording back end shares it.
        received->clear();
        return events;
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<ReportedEvent>> received = Halvo::Testing::RecordingBackEnd::Install();
};

TEST_F(BrumolaImplTest, WithoutInitEveryOfferAnswersNotInitialized) {
    const Engine::Task<AdsShowResult> offer = BrumolaImpl::ShowSurvey();
    // No frame has been ticked, so the answer must be there as soon as the call returns.
    ASSERT_TRUE(offer.IsCompleted());
    EXPECT_EQ(offer.GetResult(), AdsShowResult::NotInitialized);
}

TEST_F(BrumolaImplTest, TheSdkIsMadeWithTheAdvertisingIdOrNoneAndTheIdNeverReachesTheLog) {
    // Created before the first Start() so that messages logged during initialisation are captured.
    const Runtime::LogCapture log;
    EXPECT_EQ(Start().options().userId, Engine::Android::HostJavaEnvironment::DefaultAdvertisingId);
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find(Engine::Android::HostJavaEnvironment::DefaultAdvertisingId), std::string::npos)
            << message;
    EXPECT_EQ(Start().options().appKey, AppKey);
    EXPECT_FALSE(Start().options().debugMode);
    // An empty id and a failing lookup are separate paths, and both must end in the user id
    // "none".
    Engine::Android::HostJavaEnvironment::Script().SetAdvertisingId("");
    EXPECT_EQ(Start().options().userId, "none");
    Engine::Android::HostJavaEnvironment::Script().FailOn("getAdvertisingIdInfo", "java.io.IOException: offline");
    EXPECT_EQ(Start().options().userId, "none");
    // Checked last, so it also covers Java references taken on the path where the lookup threw.
    EXPECT_EQ(Engine::Android::HostJavaEnvironment::LiveObjects(), 0u);
}

TEST_F(BrumolaImplTest, EveryRateThOfferAsksTheSdkAndARateOfZeroAsksEveryTime) {
    // With a rate of 2 the first offer is turned away without a HasSurvey call and the second
    // asks. Unavailable makes the second answer NotReady, which tells it apart from the
    // NotInitialized of the first.
    SurveySdk& everySecond = Start(2);
    everySecond.SetAvailability(SurveySdk::Availability::Unavailable);
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotInitialized);
    EXPECT_EQ(everySecond.CountCalls("HasSurvey"), 0);
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotReady);
    EXPECT_EQ(everySecond.CountCalls("HasSurvey"), 1);

    SurveySdk& zero = Start(0);
    zero.SetAvailability(SurveySdk::Availability::Unavailable);
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotReady);
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotReady);
    EXPECT_EQ(zero.CountCalls("HasSurvey"), 2);
}

TEST_F(BrumolaImplTest, HowTheSdkAnswersDecidesTheOffer) {
    struct Case {
        const char* name;
        SurveySdk::Availability availability;
        bool opens;
        AdsShowResult expected;
        // Tells apart failures that share a result or look alike: unavailability stops before
        // ShowSurvey is called, while an availability error still leads to one call.
        int shows;
    };
    const Case cases[] = {
        {"unavailable", SurveySdk::Availability::Unavailable, true, AdsShowResult::NotReady, 0},
        {"load failure", SurveySdk::Availability::LoadFail, true, AdsShowResult::NotReady, 0},
        {"error", SurveySdk::Availability::Error, true, AdsShowResult::Failed, 1},
        {"not opened", SurveySdk::Availability::Available, false, AdsShowResult::Failed, 1},
    };
    for (const Case& c : cases) {
        // A new start per case gives a call count from zero; otherwise the last case would see 2
        // shows instead of 1.
        SurveySdk& sdk = Start();
        sdk.SetAvailability(c.availability);
        sdk.SetOpens(c.opens);
        EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), c.expected) << c.name;
        EXPECT_EQ(sdk.CountCalls("ShowSurvey"), c.shows) << c.name;
    }
}

TEST_F(BrumolaImplTest, ALateAvailabilityIsSeenAtTheNextCheck) {
    SurveySdk& sdk = Start();
    sdk.SetAvailability(SurveySdk::Availability::Pending);
    const Engine::Task<AdsShowResult> offer = BrumolaImpl::ShowSurvey();
    // Half a second without an answer must neither complete the offer nor time it out.
    scenario.Tick(0.5);
    EXPECT_FALSE(offer.IsCompleted());
    sdk.RaiseAvailability(SurveySdk::Availability::Unavailable);
    scenario.Tick(0.2, 2);
    ASSERT_TRUE(offer.IsCompleted());
    EXPECT_EQ(offer.GetResult(), AdsShowResult::NotReady);
}

TEST_F(BrumolaImplTest, ACompletedSurveyFinishesAndIsReportedStartThenResult) {
    SurveySdk& sdk = Start();
    const Engine::Task<AdsShowResult> offer = BrumolaImpl::ShowSurvey();
    scenario.Tick(0.5);
    EXPECT_FALSE(offer.IsCompleted()) << "the survey is on screen";
    sdk.RaiseSuccess(3);
    EXPECT_EQ(Answer(offer), AdsShowResult::Finished);
    const std::vector<ReportedEvent> events = Drain();
    // Fatal on purpose, since the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Survey_Started");
    EXPECT_EQ(events[0].Get<std::string>("Version"), "0.0.8");
    EXPECT_EQ(events[1].name, "Survey_Finished");
    EXPECT_EQ(events[1].Get<std::string>("Result"), "Finished");
}

TEST_F(BrumolaImplTest, AFailedSurveyEndsTheWaitWithOrWithoutData) {
    for (const bool withData : {true, false}) {
        SurveySdk& sdk = Start();
        const Engine::Task<AdsShowResult> offer = BrumolaImpl::ShowSurvey();
        scenario.Tick(0.5);
        sdk.RaiseFail(withData ? std::optional<SurveyFailData>(SurveyFailData{"user", "key"}) : std::nullopt);
        EXPECT_EQ(Answer(offer), AdsShowResult::Failed) << withData;
        // Draining in each round keeps the rounds apart: the second sees its own 2 events, not 4.
        const std::vector<ReportedEvent> events = Drain();
        ASSERT_EQ(events.size(), 2u) << withData;
        EXPECT_EQ(events[1].Get<std::string>("Result"), "Failed") << withData;
    }
}

TEST_F(BrumolaImplTest, AnInitialisationErrorHoldsOffersUntilTheSdkIsInitialised) {
    SurveySdk& sdk = Start();
    // Makes the answer after recovery NotReady, so it can't be confused with the NotInitialized
    // given while the error holds.
    sdk.SetAvailability(SurveySdk::Availability::Unavailable);
    sdk.RaiseInitializationError("bad key");
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotInitialized);
    EXPECT_EQ(sdk.CountCalls("HasSurvey"), 0);
    sdk.RaiseInitialized();
    EXPECT_EQ(Answer(BrumolaImpl::ShowSurvey()), AdsShowResult::NotReady);
}

TEST_F(BrumolaImplTest, AFailingSdkCallFaultsTheOffer) {
    SurveySdk& sdk = Start();
    sdk.FailShow(true);
    const Engine::Task<AdsShowResult> offer = BrumolaImpl::ShowSurvey();
    // Ticks directly instead of using Answer(), which would read the result of a faulted task.
    scenario.Tick(0.1, 3);
    ASSERT_TRUE(offer.IsCompleted());
    EXPECT_TRUE(offer.IsFaulted());
}

} // namespace
} // namespace Tarvex::BrumolaWrapper
