/*
 * Follows the analytics configuration from its JSON asset to the event log that the AppMetrica
 * adapter writes. A test writes the asset, or points the content path at the shipped one, and then
 * either loads the configuration directly or lets HalvoAnalytics do so on first use. Outcomes are
 * read from the loaded value, the captured log and the event file under the persistent data path.
 * The asset must be in place before the facade is first used.
 */
#include "services/analytics/AppMetricaEventAdapterConfig.h"
#include "services/analytics/BillingAnalyticsFacadeExtension.h"
#include "services/analytics/HalvoAnalytics.h"

#include "AnalyticsTestSupport.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

namespace Halvo::Analytics {
namespace {

class HalvoAnalyticsConfigTest : public Testing::AnalyticsTest {
protected:
    void WriteAsset(std::string_view text) {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(
            Engine::Application::contentPath() / "Halvo.Analytics/HalvoAnalyticsConfig.asset.json", text));
    }
};

TEST_F(HalvoAnalyticsConfigTest, TheShippedAssetConfiguresAppMetrica) {
    // Switches to the content folder of the source tree, so the checks below cover the shipped
    // asset and not one written by a test.
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    std::optional<HalvoAnalyticsConfig> config = HalvoAnalyticsConfig::Load();
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->_purchaseEventOnlyOnRelease);
    ASSERT_EQ(config->_eventAdapterConfigs.size(), 1u);
    EXPECT_EQ(config->_eventAdapterConfigs[0]->Name(), "AppMetrica");
    // A cast to a reference throws std::bad_cast if the adapter has another type, which fails the
    // test.
    const auto& appMetrica = dynamic_cast<const AppMetricaEventAdapterConfig&>(*config->_eventAdapterConfigs[0]);
    EXPECT_FALSE(appMetrica.activation().apiKey.empty());
    EXPECT_FALSE(appMetrica.activation().eventLogFile.empty());
}

TEST_F(HalvoAnalyticsConfigTest, ARunLeavesAnEventLogWithoutTheApiKey) {
    WriteAsset(R"({"_eventAdapterConfigs":[{"type":"AppMetrica","_template":{"apiKey":"secret-key-1",
        "eventLogFile":"analytics/events.jsonl"}}]})");
    // Capturing starts before Init, so messages logged during activation are searched for the key
    // too.
    Runtime::LogCapture log;
    HalvoAnalytics::Init();
    HalvoAnalytics::facade().Report("level_start")->AddParam("level", 3);
    world.Tick();

    std::optional<std::string> written =
        Runtime::AtomicFile::ReadAll(Engine::Application::persistentDataPath() / "analytics/events.jsonl");
    ASSERT_TRUE(written);
    // Comparing the whole file fixes the number and order of the calls: two activations, the
    // second answered with AlreadyActivated, then the event with 3 written as a number.
    EXPECT_EQ(*written, "{\"call\":\"activate\",\"status\":\"Activated\",\"sessionTimeout\":10}\n"
                        "{\"call\":\"activate\",\"status\":\"AlreadyActivated\",\"sessionTimeout\":10}\n"
                        "{\"call\":\"reportEvent\",\"name\":\"level_start\",\"parameters\":{\"level\":3}}\n");
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find("secret-key-1"), std::string::npos);
}

TEST_F(HalvoAnalyticsConfigTest, AMissingAssetIsQuietAndAnUnreadableOneIsLoggedOnce) {
    Runtime::LogCapture log;
    // No asset has been written yet. Its absence gives an empty result and no log message.
    EXPECT_FALSE(HalvoAnalyticsConfig::Load());
    EXPECT_TRUE(log.Messages().empty());

    // Each text is paired with a part of its expected message: cut-off JSON, an unknown adapter
    // type, an entry without a type, and a string where a boolean belongs.
    const std::pair<const char*, const char*> unreadable[] = {
        {"{", "HalvoAnalyticsConfig: can't read"},
        {R"({"_eventAdapterConfigs":[{"type":"Elsewhere"}]})", "unknown analytics adapter type \"Elsewhere\""},
        {R"({"_eventAdapterConfigs":[{"_template":{}}]})", "_eventAdapterConfigs[0]"},
        {R"({"_purchaseEventOnlyOnRelease":"yes"})", "_purchaseEventOnlyOnRelease"}};
    for (const auto& [text, reason] : unreadable) {
        SCOPED_TRACE(text);
        // Clearing in each round makes the count of one error apply to this text alone.
        log.Clear();
        WriteAsset(text);
        EXPECT_FALSE(HalvoAnalyticsConfig::Load());
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, reason));
    }
}

TEST_F(HalvoAnalyticsConfigTest, TheShippedBuildTypeDecidesWhetherAPurchaseReachesTheService) {
    WriteAsset(R"({"_eventAdapterConfigs":[{"type":"AppMetrica","_template":{"apiKey":"key",
        "eventLogFile":"analytics/events.jsonl"}}]})");
    // The asset above leaves out _purchaseEventOnlyOnRelease, so the held-back purchase for
    // buildType 2 also shows that the restriction is on by default.
    const std::pair<const char*, bool> builds[] = {{R"({"buildType":2})", false}, {R"({"buildType":1})", true}};
    for (const auto& [buildInfo, revenueSent] : builds) {
        SCOPED_TRACE(buildInfo);
        Halvo::Testing::TestWorld run; // a fresh facade, which loads its config
        ASSERT_TRUE(
            Runtime::AtomicFile::WriteAll(Engine::Application::contentPath() / "BuildInfo.asset.json", buildInfo));
        const std::filesystem::path events = Engine::Application::persistentDataPath() / "analytics/events.jsonl";
        // Lines from the previous round would satisfy the searches below. Removing a file that
        // does not exist is not an error, so the first round passes here too.
        std::filesystem::remove(events);
        Engine::Sdk::Analytics::AppMetrica::Reset();

        ReportPurchase(HalvoAnalytics::facade(),
                       {"gems_100", "USD", *Runtime::Decimal::Parse("0.99"), "$0.99", "{}", ""}, StoreType::GooglePlay,
                       false);
        run.Tick();

        // A missing file becomes an empty text, so it shows up as a failed search and not as a bad
        // dereference.
        const std::string written = Runtime::AtomicFile::ReadAll(events).value_or("");
        EXPECT_TRUE(written.find("\"name\":\"InternalRevenue\"") != std::string::npos) << written;
        EXPECT_EQ(written.find("\"call\":\"reportRevenue\"") != std::string::npos, revenueSent) << written;
        // A purchase that is held back must not turn into a plain Purchase event instead.
        EXPECT_EQ(written.find("\"name\":\"Purchase\""), std::string::npos) << written;
    }
}

} // namespace
} // namespace Halvo::Analytics
