/*
 * Runs the ads facade with its real internet check against a local HTTP server. Each test first
 * writes asset files under the content path, and the first ShowAd then creates the facade from
 * them, so content written later would come too late. As no video is ever offered, each show ends
 * in the check, and the answer tells how it went.
 */
#include "services/ads/HalvoAds.h"
#include "services/ads/Registration.h"

#include "AdsTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/Application.h"
#include "platform/net/NetworkWorker.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvo::Ads {
namespace {

// The facade as the game creates it, from content whose shared connectivity asset points at a local server.
class HalvoAdsInternetCheckTest : public Testing::AdsTest {
protected:
    HalvoAdsInternetCheckTest() {
        RegisterTypes();
        // The device reports a network, so a NoInternet answer has to come from the probe or the
        // configuration. The fixed tick value makes the query of the probe predictable.
        Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Environment::SetTickSource([] { return 4242; });
        server.Route("/ping", ::Halvo::Testing::HttpServer::Reply{.body = "pong"});
    }
    ~HalvoAdsInternetCheckTest() override {
        // The destructor body runs before the members are destroyed, so the network worker stops
        // while the server still exists. The tick source is global and is put back too.
        Engine::Net::NetworkWorker::Instance().Shutdown();
        Engine::Environment::SetTickSource({});
    }

    void WriteContent(const std::string& checkUrl) {
        // ASSERT_TRUE returns from the function it stands in. Here that is the lambda, so a failed
        // first write is reported and the second is still tried.
        const auto write = [](const std::string& path, const std::string& text) {
            ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / path, text));
        };
        // The address is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes. Its {0} is filled with the tick count when the probe is sent.
        write("Halvo.Core/CheckInternetConfig.asset.json",
              R"({"_checkInternetUrl":")" + checkUrl + R"(","_checkInternetTimeout":5})");
        write("Halvo.Ads/HalvoAdsConfig.asset.json",
              R"({"_mediationConfig":{"_androidGameId":"test-key"},)"
              R"("_placementInfos":[{"_placmentType":0,"_placmentId":"video"}],)"
              R"("_checkInternetConfig":{"asset":"Halvo.Core/CheckInternetConfig"}})");
    }

    AdsShowResult ShowRewardedVideo() {
        Engine::Task<AdsShowResult> shown = HalvoAds::ShowAd();
        // The answer arrives by way of the network worker, so the loop is drained until the task
        // completes.
        EXPECT_TRUE(Halvo::Testing::DrainUntil([&] { return shown.IsCompleted(); }, Halvo::Testing::ForWorker()));
        return shown.GetResult();
    }

    Engine::TestDataRoot root;
    Halvo::Testing::HttpServer server;
};

TEST_F(HalvoAdsInternetCheckTest, WithoutAVideoTheModuleProbesTheSharedAddressWithAHeadRequest) {
    WriteContent(server.Url("/ping?ticks={0}"));
    EXPECT_EQ(ShowRewardedVideo(), AdsShowResult::NotReady); // online, but the SDK still has no video

    const std::vector<Halvo::Testing::HttpServer::Request> probes = server.RequestsFor("/ping");
    // Exactly one probe goes out per show. The template "/ping?ticks={0}" arrives with ticks=4242,
    // and HEAD asks for no body.
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].method, "HEAD");
    EXPECT_EQ(probes[0].Param("ticks"), "4242");
    EXPECT_TRUE(sdk().initialized()); // started again before the second look
}

TEST_F(HalvoAdsInternetCheckTest, AnUnreachableAddressIsNoInternetEvenWithTheNetworkUp) {
    const Halvo::Testing::ClosedPort closed;
    WriteContent(closed.Url("/ping?ticks={0}"));
    Runtime::LogCapture log;
    EXPECT_EQ(ShowRewardedVideo(), AdsShowResult::NoInternet);
    // A failed probe ends the request before the module starts the SDK.
    EXPECT_FALSE(sdk().initialized());
}

TEST_F(HalvoAdsInternetCheckTest, AConfigurationWithoutTheSharedAssetSaysSoAndFindsNoInternet) {
    // This test writes the ads asset itself, without the reference that WriteContent puts in. The
    // placement is still found, so the request gets as far as the internet check.
    ASSERT_TRUE(
        Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "Halvo.Ads/HalvoAdsConfig.asset.json",
                                      R"({"_placementInfos":[{"_placmentType":0,"_placmentId":"video"}]})"));
    Runtime::LogCapture log;
    EXPECT_EQ(ShowRewardedVideo(), AdsShowResult::NoInternet);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "names no _checkInternetConfig"));
    // With no address configured nothing is sent, and the answer is still NoInternet.
    EXPECT_EQ(server.requests().size(), 0u);
}

} // namespace
} // namespace Halvo::Ads
