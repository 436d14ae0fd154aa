/*
 * Exercises the analytics client from activation to reporting, and checks the calls it keeps in
 * memory, the JSON lines it writes and the messages it logs. Activation comes first: reports made
 * earlier are dropped, and a device id request made earlier throws. Device id answers arrive
 * through the main thread's queue, so those tests drain it before they look. The last tests reach
 * the same client through an activator component, once added in code and once read from a
 * template. The client is a single shared instance, which the fixture resets before and after a
 * test.
 */
#include "platform/sdk/analytics/AppMetricaClient.h"

#include "platform/sdk/analytics/AppMetricaActivator.h"
#include "platform/sdk/analytics/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Engine::Sdk::Analytics {
namespace {

class AppMetricaClientTest : public ::testing::Test {
protected:
    AppMetricaClientTest() { AppMetrica::Reset(); }
    ~AppMetricaClientTest() override { AppMetrica::Reset(); }

    static AppMetricaClient& client() { return AppMetrica::Instance(); }

    // Declared before the world, so the data root is destroyed after it.
    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
};

struct ActivationCase {
    const char* name;
    std::string apiKey;
    bool reject;
    AppMetricaActivationStatus expected;

    // GoogleTest finds this overload by argument lookup and prints the case's name instead of the
    // bytes of the struct.
    friend void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the common fixture, so the resets also surround the parameterised runs.
class AppMetricaActivationTest : public AppMetricaClientTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(AppMetricaActivationTest, ActivatesOnlyWithAKeyTheServiceAccepts) {
    client().RejectActivation(GetParam().reject);
    Runtime::LogCapture log;
    EXPECT_EQ(client().Activate({.apiKey = GetParam().apiKey}), GetParam().expected);
    const bool activated = GetParam().expected == AppMetricaActivationStatus::Activated;
    EXPECT_EQ(client().isActivated(), activated);
    // A failed activation logs exactly one error and a successful one logs none.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), activated ? 0u : 1u);

    // With the refusal lifted, a second attempt tells the two outcomes apart: a client that was
    // activated answers AlreadyActivated whatever the new key is, while one that failed can still
    // be activated.
    client().RejectActivation(false);
    const AppMetricaActivationStatus again = client().Activate({.apiKey = "other"});
    EXPECT_EQ(again, activated ? AppMetricaActivationStatus::AlreadyActivated : AppMetricaActivationStatus::Activated);
    // Both attempts are recorded, failed ones included, and the first entry keeps the status it
    // had at the time.
    ASSERT_EQ(client().calls().size(), 2u);
    EXPECT_EQ(std::get<AppMetricaActivationCall>(client().calls()[0]).status, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppMetricaActivationTest,
    ::testing::Values(ActivationCase{"Accepted", "key", false, AppMetricaActivationStatus::Activated},
                      ActivationCase{"EmptyKey", "", false, AppMetricaActivationStatus::InvalidApiKey},
                      ActivationCase{"Rejected", "key", true, AppMetricaActivationStatus::Rejected}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppMetricaClientTest, KeepsEveryCallInOrderAndWritesEachAsAJsonLineWithoutTheKey) {
    Runtime::LogCapture log;
    // Setting the id before activation is allowed and leaves no entry among the calls, which is
    // why five are expected below and not six.
    client().SetDeviceId("device-1");
    ASSERT_EQ(client().Activate({.apiKey = "secret-key-1", .eventLogFile = "analytics/events.jsonl"}),
              AppMetricaActivationStatus::Activated);
    client().ReportEvent("shop", {{"tab", std::string("gems")},
                                  {"count", 2},
                                  {"share", 0.25f},
                                  {"price", *Runtime::Decimal::Parse("1.5")},
                                  {"first", true}});
    client().ReportRevenue(
        {.price = 0.99, .currency = "USD", .receipt = AppMetricaReceipt{.data = "d"}, .payload = "p"});
    client().ReportAdRevenue({.adRevenue = *Runtime::Decimal::Parse("0.01"), .currency = "USD", .adNetwork = "net"});
    // The callback does nothing, since only the recorded call matters here. The id is in the
    // record without any drain.
    client().RequestAppMetricaDeviceID([](const std::string&, auto) {});

    ASSERT_EQ(client().calls().size(), 5u);
    EXPECT_EQ(std::get<AppMetricaEventCall>(client().calls()[1]).parameters.at("count"), EventParameterValue(2));
    EXPECT_EQ(std::get<AppMetricaDeviceIdCall>(client().calls()[4]).deviceId, "device-1");

    ASSERT_TRUE(client().eventLogPath());
    // The configured name is relative and is resolved against the persistent data path.
    EXPECT_EQ(*client().eventLogPath(), Engine::Application::persistentDataPath() / "analytics/events.jsonl");
    std::optional<std::string> written = Runtime::AtomicFile::ReadAll(*client().eventLogPath());
    ASSERT_TRUE(written);
    // Parameters come out sorted by name, not in the order they were given: "tab" goes in first
    // and is written last. Decimals are written as bare numbers, so the parsed "1.5" appears as
    // 1.5. The session timeout of 10 was not set above and is the default, and receipt fields that
    // were not given are left out.
    EXPECT_EQ(*written,
              "{\"call\":\"activate\",\"status\":\"Activated\",\"sessionTimeout\":10}\n"
              "{\"call\":\"reportEvent\",\"name\":\"shop\",\"parameters\":{\"count\":2,\"first\":true,\"price\":1.5,"
              "\"share\":0.25,\"tab\":\"gems\"}}\n"
              "{\"call\":\"reportRevenue\",\"price\":0.99,\"currency\":\"USD\",\"receipt\":{\"data\":\"d\"},"
              "\"payload\":\"p\"}\n"
              "{\"call\":\"reportAdRevenue\",\"adRevenue\":0.01,\"currency\":\"USD\",\"adNetwork\":\"net\"}\n"
              "{\"call\":\"requestAppMetricaDeviceID\",\"deviceId\":\"device-1\"}\n");
    // The key must stay out of the log messages as well as out of the file.
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find("secret-key-1"), std::string::npos);
}

TEST(AppMetricaCallTest, StatusesAndErrorsAreWrittenAsTheServiceSpellsThem) {
    // The cast makes a value that matches no enumerator, to show that the writer falls back to a
    // fixed word instead of failing.
    const std::pair<AppMetricaActivationStatus, const char*> statuses[] = {
        {AppMetricaActivationStatus::InvalidApiKey, "InvalidApiKey"},
        {AppMetricaActivationStatus::Rejected, "Rejected"},
        {static_cast<AppMetricaActivationStatus>(9), "Unknown"},
    };
    for (const auto& [status, text] : statuses) {
        EXPECT_EQ(ToJsonLine(AppMetricaActivationCall{status, 5}),
                  std::string(R"({"call":"activate","status":")") + text + R"(","sessionTimeout":5})");
    }
    // The fallback for an unlisted error is spelled the same as the real Unknown error, so the two
    // cannot be told apart in the log.
    const std::pair<AppMetricaRequestDeviceIDError, const char*> errors[] = {
        {AppMetricaRequestDeviceIDError::Unknown, "UNKNOWN"},
        {AppMetricaRequestDeviceIDError::Network, "NETWORK"},
        {AppMetricaRequestDeviceIDError::InvalidResponse, "INVALID_RESPONSE"},
        {static_cast<AppMetricaRequestDeviceIDError>(9), "UNKNOWN"},
    };
    for (const auto& [error, text] : errors) {
        // When an error is set, the line carries the error and no deviceId field.
        EXPECT_EQ(ToJsonLine(AppMetricaDeviceIdCall{"", error}),
                  std::string(R"({"call":"requestAppMetricaDeviceID","error":")") + text + R"("})");
    }
}

TEST_F(AppMetricaClientTest, AnUnwritableEventLogIsLoggedOnceAndCallsAreStillKept) {
    // A directory with the log's name makes it impossible to write a file there.
    std::filesystem::create_directories(Engine::Application::persistentDataPath() / "taken");
    Runtime::LogCapture log;
    client().Activate({.apiKey = "key", .eventLogFile = "taken"});
    client().ReportEvent("a", {});
    client().ReportEvent("b", {});

    // Three calls follow one another but the failure is logged once. The path is then empty, which
    // tells callers that no log is being written, while the calls in memory go on.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_FALSE(client().eventLogPath());
    EXPECT_EQ(client().calls().size(), 3u);
}

TEST_F(AppMetricaClientTest, ReportsBeforeActivationAreDroppedWithOneWarning) {
    Runtime::LogCapture log;
    client().ReportEvent("early", {});
    client().ReportRevenue({});
    client().ReportAdRevenue({});

    EXPECT_TRUE(client().calls().empty());
    // Three reports are dropped and only the first one warns, so a caller that reports early does
    // not flood the log.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
    EXPECT_THROW(client().RequestAppMetricaDeviceID([](const std::string&, auto) {}), std::logic_error);
}

TEST_F(AppMetricaClientTest, DeviceIdIsAnsweredLaterOrFailsWhileScripted) {
    client().Activate({.apiKey = "key"});
    std::vector<std::pair<std::string, std::optional<AppMetricaRequestDeviceIDError>>> answers;
    auto record = [&](const std::string& id, std::optional<AppMetricaRequestDeviceIDError> error) {
        answers.emplace_back(id, error);
    };
    client().RequestAppMetricaDeviceID(record);
    // Set between the two requests on purpose: the first still succeeds although it has not been
    // answered yet, so the outcome is fixed when the request is made and not at the drain.
    client().FailDeviceIdRequests(AppMetricaRequestDeviceIDError::Network);
    client().RequestAppMetricaDeviceID(record);
    EXPECT_TRUE(answers.empty()) << "answers come at the next drain";

    Engine::MainThreadContext::Main().Drain();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first.size(), 32u) << "a stable id of the device by default";
    EXPECT_EQ(answers[0].second, std::nullopt);
    EXPECT_EQ(answers[1], std::pair(std::string(), std::optional(AppMetricaRequestDeviceIDError::Network)));
}

TEST_F(AppMetricaClientTest, TheActivatorActivatesTheClientWhenItWakes) {
    // No frame is run in between, so adding the component is enough to wake it and activate the
    // client.
    Engine::SceneObject::Create("AppMetrica")->AddComponent<AppMetricaActivator>(AppMetricaConfig{.apiKey = "key"});
    EXPECT_TRUE(client().isActivated());
}

TEST_F(AppMetricaClientTest, AnActivatorPlacedByAFileActivatesWithTheSettingsItRead) {
    // The template names the component by its type, so the types are registered before it is read.
    RegisterTypes();
    auto read = Engine::Template::Read(R"({"objects": [{"name": "AppMetrica", "components": [
        {"type": "AppMetricaActivator", "fields": {"config": {"apiKey": "key", "sessionTimeout": 30}}}]}]})",
                                       "AppMetrica.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    // The template is owned here and stays alive while Instantiate copies from its raw pointer.
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    Engine::Object::Instantiate(proto.get());
    EXPECT_TRUE(client().isActivated());
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(client().calls().empty());
    // get_if gives null for another kind of call, so a wrong first entry fails the assertion below
    // instead of throwing.
    const auto* activation = std::get_if<AppMetricaActivationCall>(&client().calls().front());
    ASSERT_NE(activation, nullptr);
    EXPECT_EQ(activation->status, AppMetricaActivationStatus::Activated);
    EXPECT_EQ(activation->sessionTimeout, 30);
}

} // namespace
} // namespace Engine::Sdk::Analytics
