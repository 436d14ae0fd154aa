/*
 * Drives MediationAdsModule through a fake SDK and checks the result of a show for each error code
 * and callback order, the restart when no video is there, and the reporting of impression revenue.
 * The usual order is MakeModule, Init, make a video available, ShowAd, raise callbacks, then Tick,
 * as the result of a show that reached the SDK is read after a frame has run. Tests that leave out
 * Init or availability do so to reach the path that checks the internet first.
 */
#include "services/ads/MediationAdsModule.h"

#include "AdsTestSupport.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Halvo::Ads {
namespace {

using Engine::Sdk::Ads::MediationError;
using Testing::AdsTest;
using Testing::FakeInternetCheck;

const PlacementInfo rewardedPlacement{PlacementType::RewardedVideo, "DefaultRewardedVideo"};
const PlacementInfo interstitialPlacement{PlacementType::Interstitial, "DefaultInterstitial"};

class MediationAdsModuleTest : public AdsTest {
protected:
    // The module shares the fixture's internet check, so a test can change or count on it
    // afterwards. The analytics source refers to the fixture, which outlives a module held in a
    // test body.
    MediationAdsModule MakeModule(float timeout = 10.0f) {
        return MediationAdsModule(HalvoMediationConfig{"android-key", "ios-key", "editor-key"}, internet, timeout,
                                  analyticsSource());
    }

    std::shared_ptr<FakeInternetCheck> internet = std::make_shared<FakeInternetCheck>(true);
};

// One SDK callback, as a network may send it.
using Callback = std::function<void(Engine::Sdk::Ads::MediationSdk&)>;
// Callbacks are kept as values so that the order table below can list them frame by frame. They
// take the SDK as an argument and hold no reference to an instance that a reset might affect.
const Callback reward = [](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewarded(); };
const Callback close = [](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewardedClosed(); };
const Callback opened = [](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewardedOpened(); };
const Callback started = [](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewardedStarted(); };
const Callback ended = [](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewardedEnded(); };
Callback ShowFailed(int code) {
    return [code](Engine::Sdk::Ads::MediationSdk& sdk) { sdk.RaiseRewardedShowFailed({code, "scripted"}); };
}

// PrintTo lets a failing case show its code in the test output instead of raw bytes.
struct ErrorCodeCase {
    int code;
    AdsShowResult expected;
    friend void PrintTo(const ErrorCodeCase& c, std::ostream* os) { *os << c.code; }
};

class ErrorCodeMapTest : public MediationAdsModuleTest, public ::testing::WithParamInterface<ErrorCodeCase> {};

TEST_P(ErrorCodeMapTest, ARewardedShowFailureAnswersTheMappedResult) {
    MediationAdsModule module = MakeModule();
    module.Init();
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);
    sdk().RaiseRewardedShowFailed({GetParam().code, "scripted"});
    world.Tick();

    // The mapping is checked twice, by a direct call and through a complete show, so an error in
    // how the callback passes its code on would also be seen.
    EXPECT_EQ(MediationAdsModule::ToShowResult(GetParam().code), GetParam().expected);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), GetParam().expected);
}

// Five codes have a result of their own. The others, among them 508 right beside the mapped 509,
// show that a code not in the map answers Unknown.
INSTANTIATE_TEST_SUITE_P(
    SdkCodes, ErrorCodeMapTest,
    ::testing::Values(ErrorCodeCase{509, AdsShowResult::NotSupported}, ErrorCodeCase{520, AdsShowResult::NoInternet},
                      ErrorCodeCase{526, AdsShowResult::Failed}, ErrorCodeCase{1022, AdsShowResult::NotInitialized},
                      ErrorCodeCase{1023, AdsShowResult::NotReady}, ErrorCodeCase{0, AdsShowResult::Unknown},
                      ErrorCodeCase{508, AdsShowResult::Unknown}, ErrorCodeCase{-1, AdsShowResult::Unknown}));

// Callbacks raised before each frame: frames[0] before the first tick after the show, and so on.
struct RewardedOrderCase {
    // This is also the suffix of the generated test name, so it has to be unique and made of
    // letters and digits.
    const char* name;
    std::vector<std::vector<Callback>> frames;
    AdsShowResult expected;
    friend void PrintTo(const RewardedOrderCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedOrderTest : public MediationAdsModuleTest, public ::testing::WithParamInterface<RewardedOrderCase> {};

TEST_P(RewardedOrderTest, TheCallbackOrderDecidesTheResult) {
    MediationAdsModule module = MakeModule();
    module.Init();
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);
    EXPECT_EQ(sdk().CountCalls("ShowRewardedVideo"), 1);
    // An empty frame still ticks, so the position in the list sets the timing. With {close},
    // {reward} the reward comes one tick after the close and counts. With {close}, {}, {reward} it
    // comes two ticks after, when the answer is already Skipped.
    for (const std::vector<Callback>& frame : GetParam().frames) {
        for (const Callback& callback : frame)
            callback(sdk());
        world.Tick();
    }
    // Cases that end with a close need more frames, because the module waits for a late reward
    // before it settles.
    world.Tick(0.02, 2);

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), GetParam().expected);
}

// A reward wins over a close or a show failure that came before it in the same frame. Without a
// reward, the first of the two decides: a failure with 520 followed by a close stays NoInternet,
// and a close followed by a failure stays Skipped.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedOrderTest,
    ::testing::Values(
        RewardedOrderCase{"WatchedToTheEnd", {{opened, started}, {ended, reward, close}}, AdsShowResult::Finished},
        RewardedOrderCase{"CloseBeforeRewardInOneFrame", {{close, reward}}, AdsShowResult::Finished},
        RewardedOrderCase{"RewardInTheFrameAfterTheClose", {{close}, {reward}}, AdsShowResult::Finished},
        RewardedOrderCase{"RewardTwoFramesAfterTheClose", {{close}, {}, {reward}}, AdsShowResult::Skipped},
        RewardedOrderCase{"ClosedEarly", {{opened}, {close}}, AdsShowResult::Skipped},
        RewardedOrderCase{"RewardAfterAShowFailureInOneFrame", {{ShowFailed(526), reward}}, AdsShowResult::Finished},
        RewardedOrderCase{"CloseAfterAShowFailure", {{ShowFailed(520), close}}, AdsShowResult::NoInternet},
        RewardedOrderCase{"ShowFailureAfterTheClose", {{close, ShowFailed(526)}}, AdsShowResult::Skipped}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationAdsModuleTest, WithoutAVideoOfflineAnswersNoInternetWithoutRestartingTheSdk) {
    internet->online = false;
    MediationAdsModule module = MakeModule();
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);

    // No Tick is needed here, as the fake check answers at once and no SDK callback is awaited.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), AdsShowResult::NoInternet);
    EXPECT_EQ(internet->checks, 1);
    // The call list is empty, so being offline ends the request before Init or a show reaches the
    // SDK.
    EXPECT_TRUE(sdk().calls().empty());
}

TEST_F(MediationAdsModuleTest, WithoutAVideoOnlineRestartsTheSdkAndAsksAgain) {
    MediationAdsModule module = MakeModule();
    // Init was never called on the module, so the single Init counted below comes from the show
    // itself, after the check reported the network as up.
    Engine::Task<AdsShowResult> none = module.ShowAd(rewardedPlacement);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), AdsShowResult::NotReady);
    EXPECT_EQ(sdk().CountCalls("Init"), 1);
    EXPECT_EQ(sdk().CountCalls("ShowRewardedVideo"), 0);

    // A video that only the started SDK offers is shown after the restart.
    Engine::Sdk::Ads::Mediation::Reset();
    // The reset gave a clean SDK that is not started, while the module is the same as before. The
    // exact call list then shows that the start comes first and the show after it, within one
    // request.
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);
    EXPECT_EQ(sdk().calls(), (std::vector<std::string>{"ValidateIntegration", "Init", "ShouldTrackNetworkState:true",
                                                       "ShowRewardedVideo"}));
    sdk().RaiseRewarded();
    world.Tick();
    EXPECT_EQ(shown.GetResult(), AdsShowResult::Finished);
}

TEST_F(MediationAdsModuleTest, ARefusedStartIsLoggedAndLeavesNetworkTrackingOff) {
    Runtime::LogCapture log;
    sdk().RejectInit(true);
    // The module is a temporary and is gone after this line. The checks below read the SDK and the
    // log, not the module.
    MakeModule().Init();

    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "the SDK did not start"));
    EXPECT_FALSE(sdk().initialized());
    EXPECT_EQ(sdk().CountCalls("ShouldTrackNetworkState:true"), 0);
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find("android-key"), std::string::npos) << message;
}

TEST_F(MediationAdsModuleTest, OtherPlacementKindsAnswerUnknown) {
    MediationAdsModule module = MakeModule();
    // Neither kind is handled by this module. The answer is immediate and leaves the SDK
    // untouched, so asking for one doesn't start it.
    for (PlacementType type : {PlacementType::Offerwall, PlacementType::Banner}) {
        Engine::Task<AdsShowResult> shown = module.ShowAd(PlacementInfo{type, "x"});
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_EQ(shown.GetResult(), AdsShowResult::Unknown) << ToString(type);
    }
    EXPECT_TRUE(sdk().calls().empty());
}

TEST_F(MediationAdsModuleTest, AnImpressionReportsItsRevenueInUsdAndZeroWhenAbsent) {
    MediationAdsModule module = MakeModule();
    module.Init();
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);
    // The revenue is a floating-point number here and is compared below with the decimal parsed
    // from "0.0125", so the conversion must not bring in rounding digits. The last field, "{all}",
    // is not among the reported parameters, and comparing the whole set would reveal it.
    sdk().RaiseImpression({"unit-1", "network-1", "DefaultRewardedVideo", 0.0125, "exact", "{all}"});
    // This impression has no revenue. The event is still sent, with zero and the currency, so each
    // impression leaves a record.
    sdk().RaiseImpression({"unit-2", "network-2", "DefaultRewardedVideo", std::nullopt, "estimated", "{all}"});

    ASSERT_EQ(analytics.events.size(), 2u);
    const Analytics::AnalyticsParameters expected = {{"Revenue", *Runtime::Decimal::Parse("0.0125")},
                                                     {"IsoCurrencyCode", std::string("USD")},
                                                     {"AdUnitId", std::string("unit-1")},
                                                     {"AdNetwork", std::string("network-1")},
                                                     {"AdPlacementId", std::string("DefaultRewardedVideo")},
                                                     {"Precision", std::string("exact")}};
    EXPECT_EQ(analytics.events[0].name, "AdRevenue");
    EXPECT_EQ(analytics.events[0].parameters, expected);
    EXPECT_EQ(analytics.events[1].parameters.at("Revenue"), Analytics::AnalyticsParameterValue(Runtime::Decimal(0)));
    EXPECT_EQ(analytics.events[1].parameters.at("IsoCurrencyCode"),
              Analytics::AnalyticsParameterValue(std::string("USD")));
    // Impressions are reported as soon as they are raised, without a tick, and they do not
    // complete the show.
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(MediationAdsModuleTest, OnlyTheLiveRequestHearsTheSdk) {
    MediationAdsModule module = MakeModule();
    module.Init();
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> first = module.ShowAd(rewardedPlacement);
    sdk().SetRewardedVideoAvailable(true);
    // The second show takes over from the first, which is answered with Unknown. The reward that
    // follows belongs to the second alone.
    Engine::Task<AdsShowResult> second = module.ShowAd(rewardedPlacement);
    sdk().RaiseRewarded();
    sdk().RaiseImpression({"unit", "network", "DefaultRewardedVideo", 0.5, "exact", ""});
    world.Tick();

    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult(), AdsShowResult::Unknown);
    EXPECT_EQ(second.GetResult(), AdsShowResult::Finished);
    // One impression was raised while two requests had been made. A single event shows that the
    // first no longer listens; otherwise the revenue would be counted twice.
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(MediationAdsModuleTest, AFinishedRequestHearsNothingMore) {
    MediationAdsModule module = MakeModule();
    module.Init();
    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> shown = module.ShowAd(rewardedPlacement);
    sdk().RaiseRewarded();
    world.Tick();
    ASSERT_TRUE(shown.IsCompleted());

    // The show is over, so an impression raised now has no request to report it.
    sdk().RaiseImpression({"unit", "network", "DefaultRewardedVideo", 0.5, "exact", ""});
    EXPECT_TRUE(analytics.events.empty());
    // The listener count shows directly that the finished request detached from the SDK. Left
    // attached, handlers would pile up with each show.
    EXPECT_EQ(sdk().rewardedVideo.closed.listenerCount(), 0u);
}

} // namespace
} // namespace Halvo::Ads
