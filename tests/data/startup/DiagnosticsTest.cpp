/*
 * Tests two start-up diagnostics through the analytics events they send: one compares a marker
 * text kept in four storage places, the other requests an address once a connectivity check has
 * passed. Both fixtures install a recording back end and move time by hand through a Scenario, so
 * an event can be inspected only after frames have been ticked or drained. The address tests talk
 * to a local HTTP server and to a port that refuses connections, and share one network worker that
 * is shut down after each test. The agreement rule and the plain request are also tested directly,
 * through static functions.
 */
#include "LocalBucket.h"

#include "data/startup/CheckSaveFoldersAnalyticsRunner.h"
#include "data/startup/CheckUrlAnalytics.h"
#include "data/startup/CheckUrlAnalyticsRunner.h"

#include "services/users/HalvoStorage.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/HttpServer.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Data::CheckSaveFoldersAnalyticsRunner;
using Halvo::Users::Storage::HalvoStorage;
using Halvo::Users::Storage::StorageType;

// Pairs a storage type with the key its marker is kept under. The order matters: the agreement
// test gives text i to place i, so its first text belongs to KeyValuePrefs. The event tests look
// parameters up by the same names.
const std::vector<std::pair<StorageType, std::string>> Places = {
    {StorageType::KeyValuePrefs, "KeyValuePrefs"},
    {StorageType::PersistentDataPath, "PersistentDataPath"},
    {StorageType::AndroidFiles, "AndroidFiles"},
    {StorageType::AndroidAppDataFolder, "AndroidAppDataFolder"}};

class SaveFoldersCheckTest : public testing::Test {
protected:
    // A failed read becomes "<failed>", which can't be confused with an empty text that was read
    // successfully.
    std::string Stored(StorageType type, const std::string& key) {
        auto read = HalvoStorage::CreateStorage(type)->Read(key);
        return read.Ok() ? read.value() : "<failed>";
    }
    // Calls no method of the runner: adding it and letting two frames pass must be enough to run
    // the check and deliver its event.
    void RunCheck() {
        Engine::SceneObject::Create("Check")->AddComponent<CheckSaveFoldersAnalyticsRunner>();
        scenario.Tick(Halvo::Testing::FrameTime, 2);
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
};

TEST_F(SaveFoldersCheckTest, AFirstRunReportsNothingAndLeavesTheSameMarkerEverywhere) {
    RunCheck();
    EXPECT_TRUE(events->empty());
    for (const auto& [type, key] : Places)
        EXPECT_EQ(Stored(type, key), "01/01/2026 12:00:00") << key;
}

TEST_F(SaveFoldersCheckTest, PlacesThatLostOrChangedTheirMarkerAreReportedWithEveryText) {
    // Leaves "T" in three places and an empty text in PersistentDataPath, the combination that the
    // agreement test below lists as a disagreement.
    for (const auto& [type, key] : Places)
        ASSERT_TRUE(HalvoStorage::CreateStorage(type)->Write(key, key == "PersistentDataPath" ? "" : "T").Ok());
    RunCheck();
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(events->size(), 1u);
    const auto& event = events->front();
    EXPECT_EQ(event.name, "check_save_event");
    EXPECT_EQ(event.parameters.size(), 4u);
    EXPECT_EQ(event.Get<std::string>("KeyValuePrefs"), "T");
    EXPECT_EQ(event.Get<std::string>("PersistentDataPath"), "");
    EXPECT_EQ(event.Get<std::string>("AndroidAppDataFolder"), "T");
    // Reporting doesn't keep the check from renewing the markers: the place that was empty holds
    // the new text afterwards.
    EXPECT_EQ(Stored(StorageType::PersistentDataPath, "PersistentDataPath"), "01/01/2026 12:00:00");
}

TEST(SaveFoldersAgreement, EmptyTextsAgreeOnlyBeforeTheFirstMarker) {
    struct Case {
        std::vector<std::string> texts;
        bool agree;
    };
    // With the first text empty the places agree, even when the other three hold "T". Once the
    // first text is "T", a single empty text or a single different one, such as "U" in the last
    // place, makes them disagree.
    for (const Case& c : std::vector<Case>{{{"", "", "", ""}, true},
                                           {{"", "T", "T", "T"}, true},
                                           {{"T", "", "T", "T"}, false},
                                           {{"T", "T", "T", "U"}, false},
                                           {{"T", "T", "T", "T"}, true}}) {
        CheckSaveFoldersAnalyticsRunner::SaveTexts texts;
        // A row needs exactly four texts: Places has no fifth entry to index, and the failure
        // message prints indexes 0 to 3.
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            texts.emplace_back(Places[i].first, c.texts[i]);
        EXPECT_EQ(CheckSaveFoldersAnalyticsRunner::IsSaveCorrect(texts), c.agree)
            << c.texts[0] << "," << c.texts[1] << "," << c.texts[2] << "," << c.texts[3];
    }
}

// The local site always answers, and the refusing port refuses at once: no request has a time-out, so however
// slowly a loaded machine runs them, no answer turns into a failure.
constexpr int NoTimeOut = 0;

// The address check against a local site; the connectivity check asks the same server.
class AddressCheckTest : public testing::Test {
protected:
    // The 404 route answers with a body, so it stands for a request that completes with an error
    // code, unlike the refused connection of the closed port. Ownership of the configs and of the
    // check passes to Resources; the fixture keeps plain pointers and must not delete them.
    void SetUp() override {
        server.Put("ping", "");
        server.Put("site", "hello");
        server.Put("gone", "missing", 404);
        online = Engine::Resources::AddOverride(
            "Online", std::make_unique<Halvo::Core::CheckInternetConfig>(server.baseUrl() + "/ping", NoTimeOut));
        // Only the connectivity address is dead here. The server itself is still running, so a
        // request sent in spite of the failed check would show up in its hit count.
        offline = Engine::Resources::AddOverride(
            "Offline", std::make_unique<Halvo::Core::CheckInternetConfig>(closed.Url("/ping"), NoTimeOut));
        check = Engine::Resources::AddOverride("Check", std::make_unique<Data::CheckUrlAnalytics>());
    }
    // Runs before the members are destroyed, so the worker is stopped while the server it talks to
    // still exists.
    void TearDown() override { Engine::Net::NetworkWorker::Instance().Shutdown(); }

    // The check of the address through the connectivity check; its report is dispatched.
    void Run(Halvo::Core::CheckInternetConfig* internet, std::string url) {
        check->SetCheck(internet, std::move(url), "check_site", NoTimeOut);
        auto finished = check->Check();
        // A failed ASSERT leaves Run, not the test that called it, so the expectations after the
        // call are still evaluated.
        ASSERT_TRUE(scenario.DrainUntil([&] { return finished.IsCompleted(); }, Halvo::Testing::ForWorker()));
        scenario.Tick();
    }

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
    StartupTesting::LocalBucket server;
    Halvo::Testing::ClosedPort closed;
    Halvo::Core::CheckInternetConfig* online = nullptr;
    Halvo::Core::CheckInternetConfig* offline = nullptr;
    Data::CheckUrlAnalytics* check = nullptr;
};

TEST_F(AddressCheckTest, AReachableAddressIsReportedWithItsCodeAndTheConfiguredAddress) {
    // The route is registered as "site" without a query, so the 200 below also shows that the
    // query part doesn't hinder the match.
    const std::string configured = server.baseUrl() + "/site?ticks={0}";
    Run(online, configured);
    ASSERT_EQ(events->size(), 1u);
    const auto& event = events->front();
    EXPECT_EQ(event.name, "check_site");
    EXPECT_EQ(event.Get<std::string>("uri"), configured) << "the address as configured, not the formatted one";
    EXPECT_EQ(event.Get<std::string>("response_code"), "200");
    EXPECT_EQ(event.Get<std::string>("response_error"), "");
    EXPECT_EQ(event.Get<std::string>("exception"), "");
}

TEST_F(AddressCheckTest, AFailingAddressIsReportedWithItsError) {
    // A 404 is still an answer: the event is sent, with the code as text and with an error text.
    Run(online, server.baseUrl() + "/gone");
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().Get<std::string>("response_code"), "404");
    EXPECT_NE(events->front().Get<std::string>("response_error"), "");
    EXPECT_EQ(server.Hits("gone"), 1) << "an address without {0} is requested as it is";
}

TEST_F(AddressCheckTest, WithoutInternetNothingIsRequestedOrReported) {
    Run(offline, server.baseUrl() + "/site");
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(server.Hits("site"), 0);
}

TEST_F(AddressCheckTest, TheRunnerStartsItsCheckWhenItStarts) {
    check->SetCheck(online, server.baseUrl() + "/site", "check_site", NoTimeOut);
    // The runner receives its check after it has been added, so the request can't come from
    // AddComponent; it has to follow in one of the drained frames.
    Engine::SceneObject::Create("Runner")->AddComponent<Data::CheckUrlAnalyticsRunner>()->SetCheckUrl(check);
    // Until the report: a check still waiting on its answer would outlive the test with its request.
    EXPECT_TRUE(scenario.DrainUntil([&] { return server.Hits("site") == 1 && events->size() == 1; },
                                    Halvo::Testing::ForWorker()));
}

TEST(AddressCheck, AnAddressThatCannotBeRequestedComesBackAsTheException) {
    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture quiet;
    auto checked = Data::CheckUrlAnalytics::CheckUrl("not a url at all", 5);
    ASSERT_TRUE(scenario.DrainUntil([&] { return checked.IsCompleted(); }, Halvo::Testing::ForWorker()));
    const Data::CheckUrlResult result = checked.GetResult();
    EXPECT_TRUE(result.headers.empty());
    // The failure may be told in either field; the test asks for at least one. GetResult returning
    // at all shows that the failure comes back as data and isn't thrown at the caller.
    EXPECT_TRUE(!result.error.empty() || !result.exceptionMessage.empty());
    // A plain TEST has no TearDown, so the worker is stopped here.
    Engine::Net::NetworkWorker::Instance().Shutdown();
}

} // namespace
