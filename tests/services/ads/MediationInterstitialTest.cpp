/*
 * Drives MediationAdsModule against a scripted SDK to check how an interstitial goes from load to
 * show to an AdsShowResult. A test calls ShowAd, raises SDK callbacks by hand, ticks the world so
 * the module can react, and reads the result from the returned task. The fixture initialises a
 * module with a ten second load limit, and the parameterised suite reuses it to map SDK error
 * codes to results.
 */
#include "services/ads/MediationAdsModule.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Halvo::Ads {
namespace {

using Testing::AdsTest;
using Testing::FakeInternetCheck;

const PlacementInfo interstitialPlacement{PlacementType::Interstitial, "DefaultInterstitial"};

class MediationInterstitialTest : public AdsTest {
protected:
    MediationInterstitialTest() { module.Init(); }

    // The base class is built first, so analyticsSource() can be used here, and the constructor
    // body runs after this member is complete, so Init() gets a whole module.
    MediationAdsModule module{HalvoMediationConfig{"android-key", "", ""}, std::make_shared<FakeInternetCheck>(true),
                              10.0f, analyticsSource()};
};

TEST_F(MediationInterstitialTest, ALoadedInterstitialFinishesAsSoonAsTheShowSucceeds) {
    Engine::Task<AdsShowResult> shown = module.ShowAd(interstitialPlacement);
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
    // The load is requested inside ShowAd, but a tick without the ready callback must not lead to
    // a show call.
    world.Tick();
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), 0);

    sdk().RaiseInterstitialReady();
    world.Tick();
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), 1);
    // Opening is not the end of the show: the task stays pending until the SDK reports success.
    sdk().RaiseInterstitialOpened();
    world.Tick();
    EXPECT_FALSE(shown.IsCompleted());

    sdk().RaiseInterstitialShowSucceeded();
    world.Tick();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), AdsShowResult::Finished);
}

TEST_F(MediationInterstitialTest, APreloadedInterstitialIsShownAtOnceAndAClosedOneCountsAsFinished) {
    module.Preload(interstitialPlacement);
    sdk().RaiseInterstitialReady();
    // The ready callback came before ShowAd, so no second load is made and the show call happens
    // inside ShowAd, with no tick in between.
    Engine::Task<AdsShowResult> shown = module.ShowAd(interstitialPlacement);
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), 1);

    // No show success is raised here; the close alone completes the task as Finished.
    sdk().RaiseInterstitialClosed();
    world.Tick();
    EXPECT_EQ(shown.GetResult(), AdsShowResult::Finished);
}

struct FailureCase {
    const char* name;
    bool onLoad; // else on show
    int code;
    AdsShowResult expected;
    // Makes gtest print the case name in failure messages instead of the raw bytes of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class InterstitialFailureTest : public MediationInterstitialTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InterstitialFailureTest, TheSdkCodeGivesTheResult) {
    Engine::Task<AdsShowResult> shown = module.ShowAd(interstitialPlacement);
    // A load failure ends the request before a show, so zero show calls are expected. A show
    // failure first needs the ready callback and a tick, which gives exactly one.
    if (GetParam().onLoad) {
        sdk().RaiseInterstitialLoadFailed({GetParam().code, "scripted"});
    } else {
        sdk().RaiseInterstitialReady();
        world.Tick();
        sdk().RaiseInterstitialShowFailed({GetParam().code, "scripted"});
    }
    world.Tick();

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), GetParam().expected);
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), GetParam().onLoad ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, InterstitialFailureTest,
                         ::testing::Values(FailureCase{"LoadNotSupported", true, 509, AdsShowResult::NotSupported},
                                           FailureCase{"LoadNotReady", true, 1023, AdsShowResult::NotReady},
                                           FailureCase{"ShowFailed", false, 526, AdsShowResult::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationInterstitialTest, ALoadBeforeTheSdkStartedAnswersNotInitialized) {
    // The fixture has already called Init(), so the reset leaves an initialised module on an SDK
    // that is not started. The task must be complete on return, without a tick.
    Engine::Sdk::Ads::Mediation::Reset();
    Engine::Task<AdsShowResult> shown = module.ShowAd(interstitialPlacement);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), AdsShowResult::NotInitialized);
}

TEST_F(MediationInterstitialTest, ALoadThatTimesOutAnswersNotReady) {
    Engine::Task<AdsShowResult> shown = module.ShowAd(interstitialPlacement);
    // At 9.9 of 10 seconds the task is pending; 0.1 more reaches the limit.
    clock.Advance(9.9);
    world.Tick();
    EXPECT_FALSE(shown.IsCompleted());

    clock.Advance(0.1);
    world.Tick(0.02, 2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), AdsShowResult::NotReady);
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), 0);
}

TEST_F(MediationInterstitialTest, TheTimeOutCountsWholeSecondsAndSparesALoadedAdvert) {
    MediationAdsModule quick{HalvoMediationConfig{"android-key", "", ""}, std::make_shared<FakeInternetCheck>(true),
                             1.9f, analyticsSource()};
    Engine::Task<AdsShowResult> shown = quick.ShowAd(interstitialPlacement);
    // A limit of 1.9 counts as one whole second, so advancing 1.0 reaches it. The ready callback
    // arrives before the next tick, so the module finds both the expired limit and a loaded
    // advert, and the advert must win.
    clock.Advance(1.0);
    sdk().RaiseInterstitialReady();
    world.Tick(0.02, 2);
    ASSERT_EQ(sdk().CountCalls("ShowInterstitial"), 1);

    sdk().RaiseInterstitialShowSucceeded();
    world.Tick();
    EXPECT_EQ(shown.GetResult(), AdsShowResult::Finished);
}

} // namespace
} // namespace Halvo::Ads
