/*
 * Tests how the ads facade is created, how it picks a placement and a module for a request, and
 * when the watched action is raised. Some tests go through the static HalvoAds entry points, with
 * a configuration placed in Resources; others build a facade by hand around a scripted module that
 * records its calls. The order for a hand-built facade is configuration, component, Init, then
 * AddModule. Shows that run on the mediation module finish only after the test raises SDK
 * callbacks and ticks the world.
 */
#include "services/ads/HalvoAdsFacade.h"
#include "services/ads/HalvoAds.h"
#include "services/ads/HalvoAdsDummy.h"
#include "services/ads/Registration.h"

#include "AdsTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Ads {
namespace {

// Answers what it is told and remembers the placements it was asked for.
class ScriptedModule final : public IHalvoAdsModule {
public:
    // The facade takes ownership of the module, so the list of calls is shared with the fixture.
    // The test can then read it without reaching into the facade.
    explicit ScriptedModule(AdsShowResult result, std::shared_ptr<std::vector<std::string>> asked)
        : _result(result)
        , _asked(std::move(asked)) {}
    void Preload(const PlacementInfo& placement) override { _asked->push_back("preload " + placement.ToString()); }
    Engine::Task<AdsShowResult> ShowAd(PlacementInfo placement) override {
        _asked->push_back("show " + placement.ToString());
        return Engine::Task<AdsShowResult>::FromResult(_result);
    }

private:
    AdsShowResult _result;
    std::shared_ptr<std::vector<std::string>> _asked;
};

class HalvoAdsFacadeTest : public Testing::AdsTest {
protected:
    HalvoAdsFacadeTest() { RegisterTypes(); }
    // The action is static and outlives the test, so handlers that captured a test's locals must
    // not stay on it.
    ~HalvoAdsFacadeTest() override { HalvoAds::ShowedRewardedVideoAction.Clear(); }

    static std::unique_ptr<HalvoAdsConfig> Config(std::vector<PlacementInfo> placements) {
        auto config = std::make_unique<HalvoAdsConfig>();
        // The three keys share the prefix "secret-", which lets a test search the log for a leak
        // of any of them with one string, and differ after it, which shows which one was chosen.
        config->_mediationConfig = {"secret-android-key", "secret-ios-key", "secret-editor-key"};
        config->_placementInfos = std::move(placements);
        return config;
    }
    // A facade whose default module is the scripted one.
    HalvoAdsFacade& ScriptedFacade(std::vector<PlacementInfo> placements, AdsShowResult result) {
        // The fixture keeps the configuration because the facade is given a plain pointer to it. A
        // second call in the same test would destroy the configuration that the first facade was
        // given.
        config = Config(std::move(placements));
        config->_defaultModule = HalvoAdsModule::SecondNetwork;
        auto* facade = Engine::SceneObject::Create("Facade")->AddComponent<HalvoAdsFacade>();
        // The fake check reports the network as up, so a NotReady answer in these tests comes from
        // the choice of placement or module, or from the module itself.
        facade->Init(config.get(), std::make_shared<Testing::FakeInternetCheck>(true));
        facade->AddModule(HalvoAdsModule::SecondNetwork, std::make_unique<ScriptedModule>(result, asked));
        return *facade;
    }

    std::unique_ptr<HalvoAdsConfig> config;
    std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();
};

TEST_F(HalvoAdsFacadeTest, TheFacadeIsCreatedOnceOnAPersistentObjectWithoutLoggingTheKeys) {
    // The override has to be in place before the first HalvoAds::facade() call, as that call
    // creates the facade and sets it up from this path.
    Engine::Resources::AddOverride(std::string(HalvoAdsConfig::defaultConfigPath), Config({}));
    Runtime::LogCapture log;
    IHalvoAdsFacade& facade = HalvoAds::facade();
    EXPECT_EQ(&HalvoAds::facade(), &facade);

    Engine::SceneObject* host = Engine::SceneObject::Find("HalvoAds");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<HalvoAdsFacade>(), &facade);
    EXPECT_EQ(host->scene().name(), "DontDestroyOnLoad");
    // Setup has already run by now, and calling Init again through the interface has to be
    // harmless.
    facade.Init();
    // The loop checks that these lines are present, not their order, so the sequence in this list
    // carries no meaning.
    const std::vector<std::string> steps = {"step1", "step2", "step4", "step5", "step3", "step01", "step011", "step02"};
    for (const std::string& step : steps)
        EXPECT_TRUE(log.Contains("HalvoAdsFacade " + step)) << step;
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find("secret-"), std::string::npos) << message;
    EXPECT_TRUE(sdk().initialized());
    // Of the three configured keys, the Android one reaches the SDK.
    EXPECT_EQ(sdk().appKey(), "secret-android-key");
}

TEST_F(HalvoAdsFacadeTest, AFacadePlacedByAFileIsSetUpOnFirstUseAndASecondStaysAside) {
    Engine::Resources::AddOverride(std::string(HalvoAdsConfig::defaultConfigPath), Config({}));
    Runtime::LogCapture log;
    // The template puts one facade on the parent and another on its child. The parent's becomes
    // the one in use, and the child's is set aside with a warning.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Services", "components": [{"type": "HalvoAdsFacade"}],
        "children": [{"name": "Spare", "components": [{"type": "HalvoAdsFacade"}]}]}]})",
                                       "Services.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    Engine::SceneObject* placed = Engine::Object::Instantiate(proto.get());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "HalvoAdsFacade on 'Spare' is not used"));
    EXPECT_FALSE(log.Contains("HalvoAdsFacade step1")) << "set up on first use, not when placed";

    IHalvoAdsFacade& facade = HalvoAds::facade();
    EXPECT_EQ(&facade, placed->GetComponent<HalvoAdsFacade>());
    EXPECT_EQ(&HalvoAds::facade(), &facade);
    // The placed facade is found and used, so no "HalvoAds" host object is created beside it.
    EXPECT_EQ(Engine::SceneObject::Find("HalvoAds"), nullptr);
    facade.Init();
    EXPECT_TRUE(log.Contains("HalvoAdsFacade step011 Mediation")) << "the configuration asset's module";
    EXPECT_TRUE(sdk().initialized());
}

TEST_F(HalvoAdsFacadeTest, AMissingPlacementAnswersNotReadyWithOneLineAndNoModuleCall) {
    HalvoAdsFacade& facade = ScriptedFacade({{PlacementType::RewardedVideo, "video"}}, AdsShowResult::Finished);
    // Capturing starts after the facade is built, so that the exact comparison below sees no setup
    // lines.
    Runtime::LogCapture log;
    Engine::Task<AdsShowResult> shown = facade.ShowAd(PlacementType::Interstitial);
    facade.Prelod(PlacementType::Interstitial);

    EXPECT_EQ(shown.GetResult(), AdsShowResult::NotReady);
    // Two requests were made, a show and a preload, and together they leave one line.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"adModule 'SecondNetwork' not found for placementInfo"});
    EXPECT_TRUE(asked->empty());
}

TEST_F(HalvoAdsFacadeTest, RequestsGoToTheFirstPlacementOfTheirKindOnTheDefaultModule) {
    HalvoAdsFacade& facade = ScriptedFacade({{PlacementType::Interstitial, "inter-1"},
                                             {PlacementType::RewardedVideo, "video"},
                                             {PlacementType::Interstitial, "inter-2"}},
                                            AdsShowResult::Skipped);
    // A show without arguments asks for a rewarded video. It reaches "video" although an
    // interstitial comes first in the list, so the kind decides and not the position.
    EXPECT_EQ(facade.ShowAd().GetResult(), AdsShowResult::Skipped);
    EXPECT_EQ(facade.ShowAd(PlacementType::Interstitial).GetResult(), AdsShowResult::Skipped);
    facade.Prelod(PlacementType::Interstitial);

    EXPECT_EQ(*asked, (std::vector<std::string>{"show RewardedVideo:video", "show Interstitial:inter-1",
                                                "preload Interstitial:inter-1"}));
}

TEST_F(HalvoAdsFacadeTest, APlacementAssetUsesItsModuleAndItsAndroidIdElseTheGenericOne) {
    // The configuration lists no placements here, which shows that an AdsPlacement brings all that
    // the facade needs to route the request.
    HalvoAdsFacade& facade = ScriptedFacade({}, AdsShowResult::Finished);
    AdsPlacement placement;
    placement._adsModule = HalvoAdsModule::SecondNetwork;
    placement._placementId = "generic";
    EXPECT_EQ(facade.ShowAd(placement).GetResult(), AdsShowResult::Finished);
    // The Android id was empty in the first show, so "generic" was used. Once set, it takes
    // precedence over the generic id.
    placement._placementAndroidId = "android";
    facade.ShowAd(placement);
    // No module was added under this key. The answer is NotReady, and the list below has no third
    // entry, so the request does not fall back to the default module.
    placement._adsModule = HalvoAdsModule::ThirdNetwork;
    EXPECT_EQ(facade.ShowAd(placement).GetResult(), AdsShowResult::NotReady);

    EXPECT_EQ(*asked, (std::vector<std::string>{"show RewardedVideo:generic", "show RewardedVideo:android"}));
}

TEST_F(HalvoAdsFacadeTest, TheDummyModuleNeverHasAnAdvertAndAKeyTakesOneModule) {
    HalvoAdsFacade& facade = ScriptedFacade({{PlacementType::RewardedVideo, "video"}}, AdsShowResult::Finished);
    facade.AddModule(HalvoAdsModule::EngineNetwork, std::make_unique<HalvoAdsDummy>());
    AdsPlacement placement;
    placement._adsModule = HalvoAdsModule::EngineNetwork;
    EXPECT_EQ(facade.ShowAd(placement).GetResult(), AdsShowResult::NotReady);
    // The key is already taken by the module added above. A second one is refused with an
    // exception and does not replace the first.
    EXPECT_THROW(facade.AddModule(HalvoAdsModule::EngineNetwork, std::make_unique<HalvoAdsDummy>()), std::logic_error);
}

TEST_F(HalvoAdsFacadeTest, OnlyAFinishedRewardedVideoRaisesTheWatchedAction) {
    // This local hides the fixture's member of the same name. Ownership moves to Resources, from
    // where the static facade loads it.
    auto config = Config({{PlacementType::RewardedVideo, "video"}, {PlacementType::Interstitial, "inter"}});
    Engine::Resources::AddOverride(std::string(HalvoAdsConfig::defaultConfigPath), std::move(config));
    HalvoAds::facade().Init();
    int watched = 0;
    // The handler captures a local counter, and the scoped subscription removes it before that
    // counter goes out of scope.
    Runtime::ScopedSubscription counting = HalvoAds::ShowedRewardedVideoAction.SubscribeScoped([&] { ++watched; });

    HalvoAds::Preload(PlacementType::Interstitial);
    sdk().RaiseInterstitialReady();
    Engine::Task<AdsShowResult> interstitial = HalvoAds::ShowAd(PlacementType::Interstitial);
    sdk().RaiseInterstitialShowSucceeded();
    // Raising the SDK callback is not enough: the result is read after a frame has run.
    world.Tick();
    EXPECT_EQ(interstitial.GetResult(), AdsShowResult::Finished);
    EXPECT_EQ(watched, 0);

    // Covers both ways to ask for a rewarded video, by default and by kind. Each has to raise the
    // action once, which brings the counter to 2.
    for (bool byKind : {false, true}) {
        // Availability is set before each show, because a show that finds no video goes to the
        // internet check instead of waiting for callbacks.
        sdk().SetRewardedVideoAvailable(true);
        Engine::Task<AdsShowResult> video =
            byKind ? HalvoAds::ShowAd(PlacementType::RewardedVideo) : HalvoAds::ShowAd();
        sdk().RaiseRewarded();
        world.Tick();
        EXPECT_EQ(video.GetResult(), AdsShowResult::Finished);
    }
    EXPECT_EQ(watched, 2);

    sdk().SetRewardedVideoAvailable(true);
    Engine::Task<AdsShowResult> skipped = HalvoAds::ShowAd();
    sdk().RaiseRewardedClosed();
    // Several frames are needed, since after a close the module still leaves room for a late
    // reward before it answers Skipped.
    world.Tick(0.02, 3);
    EXPECT_EQ(skipped.GetResult(), AdsShowResult::Skipped);
    EXPECT_EQ(watched, 2);
}

TEST_F(HalvoAdsFacadeTest, TheShippedAssetNamesBothPlacementsOnTheMediationModule) {
    // Loads the real asset from the source tree. The content path is global, so it is cleared
    // right after the load and before the assertions, which may leave the test early.
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    auto* shipped = Engine::Resources::Load<HalvoAdsConfig>(std::string(HalvoAdsConfig::defaultConfigPath));
    Engine::Application::SetContentPath({});
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->_defaultModule, HalvoAdsModule::Mediation);
    EXPECT_EQ(shipped->_loadAdTimeout, 10);
    ASSERT_NE(shipped->GetPlacementInfo(PlacementType::RewardedVideo), nullptr);
    ASSERT_NE(shipped->GetPlacementInfo(PlacementType::Interstitial), nullptr);
    EXPECT_FALSE(shipped->_mediationConfig.actualGameId().empty());
    EXPECT_TRUE(shipped->_checkInternetConfig); // the shared connectivity asset
}

TEST_F(HalvoAdsFacadeTest, WithoutAConfigurationEveryShowAnswersNotReady) {
    Runtime::LogCapture log;
    auto* facade = Engine::SceneObject::Create("Facade")->AddComponent<HalvoAdsFacade>();
    // With a null configuration the default module is 'None', which has no module behind it. The
    // request ends in the same NotReady answer and log line as a placement that isn't found.
    facade->Init(nullptr, std::make_shared<Testing::FakeInternetCheck>(true));
    EXPECT_EQ(facade->ShowAd().GetResult(), AdsShowResult::NotReady);
    EXPECT_TRUE(log.Contains("adModule 'None' not found for placementInfo"));
}

} // namespace
} // namespace Halvo::Ads
