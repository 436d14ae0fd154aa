#include "platform/sdk/ads/MediationSdk.h"

#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Sdk::Ads {
namespace {

class MediationSdkTest : public ::testing::Test {
protected:
    // The world member is built before this body runs and destroyed after the destructor's body,
    // so both resets happen while it exists.
    MediationSdkTest() { Mediation::Reset(); }
    ~MediationSdkTest() override { Mediation::Reset(); }

    static MediationSdk& sdk() { return Mediation::Instance(); }
    Halvo::Testing::TestWorld world;
};

TEST_F(MediationSdkTest, InitFailsOnAnEmptyKeyAndWhileRefused) {
    EXPECT_THROW(sdk().Init(""), std::invalid_argument);
    sdk().RejectInit(true);
    EXPECT_THROW(sdk().Init("key"), std::runtime_error);
    EXPECT_FALSE(sdk().initialized());
    sdk().RejectInit(false);
    sdk().Init("key");
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(sdk().appKey(), "key");
}

TEST_F(MediationSdkTest, NothingIsAvailableBeforeInitAndALoadThenFailsWithNotInitialized) {
    std::vector<int> loadFailures;
    Engine::Subscription listening =
        sdk().interstitial.loadFailed.Connect([&](const MediationError& error) { loadFailures.push_back(error.code); });
    // Availability scripted before Init is hidden, not lost: the same two adverts show up after
    // Init without being set again.
    sdk().SetRewardedVideoAvailable(true);
    sdk().RaiseInterstitialReady();
    EXPECT_FALSE(sdk().IsRewardedVideoAvailable());
    EXPECT_FALSE(sdk().IsInterstitialReady());
    sdk().LoadInterstitial();
    EXPECT_EQ(loadFailures, std::vector<int>{MediationSdk::notInitializedCode});

    sdk().Init("key");
    EXPECT_TRUE(sdk().IsRewardedVideoAvailable());
    EXPECT_TRUE(sdk().IsInterstitialReady());
    sdk().LoadInterstitial();
    // The count is still the one from before Init, so the second load raised no failure.
    EXPECT_EQ(loadFailures.size(), 1u);
}

TEST_F(MediationSdkTest, AShowConsumesTheAdvertAndAShowWithoutOneFailsWithNotReady) {
    std::vector<std::string> heard;
    Engine::Subscription rewardedFailures = sdk().rewardedVideo.showFailed.Connect(
        [&](const MediationError& error) { heard.push_back("rewarded " + std::to_string(error.code)); });
    Engine::Subscription interstitialFailures = sdk().interstitial.showFailed.Connect(
        [&](const MediationError& error) { heard.push_back("interstitial " + std::to_string(error.code)); });
    Engine::Subscription availability = sdk().rewardedVideo.availabilityChanged.Connect(
        [&](bool available) { heard.push_back(available ? "available" : "unavailable"); });
    sdk().Init("key");
    sdk().SetRewardedVideoAvailable(true);
    sdk().RaiseInterstitialReady();

    sdk().ShowRewardedVideo();
    sdk().ShowInterstitial();
    EXPECT_FALSE(sdk().IsRewardedVideoAvailable());
    EXPECT_FALSE(sdk().IsInterstitialReady());
    sdk().ShowRewardedVideo();
    sdk().ShowInterstitial();

    // Scripting gives "available" and the first show gives "unavailable". The second round finds
    // no advert, so both kinds fail with 1023.
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "unavailable", "rewarded 1023", "interstitial 1023"}));
    // A show that fails is counted like one that succeeds.
    EXPECT_EQ(sdk().CountCalls("ShowRewardedVideo"), 2);
}

} // namespace
} // namespace Engine::Sdk::Ads
