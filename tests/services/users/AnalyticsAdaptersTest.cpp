#include "services/users/AnalyticsUserIds.h"
#include "services/users/HalvoStorage.h"
#include "services/users/MigrationAnalyticsReporter.h"

#include "UsersTestSupport.h"

#include "services/analytics/AnalyticEventsAdapterConfig.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/analytics/HalvoAnalyticsConfig.h"
#include "services/analytics/IEventsAdapter.h"

#include "platform/engine/Preferences.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Halvo::Users {
namespace {

struct Received {
    std::string name;
    Analytics::AnalyticsParameters parameters;
};

// An analytics back end that keeps what it was sent and answers one user id.
class RecordingBackEnd final : public Analytics::AnalyticEventsAdapterConfig {
public:
    explicit RecordingBackEnd(std::shared_ptr<std::vector<Received>> received)
        : _received(std::move(received)) {}

    std::string Name() const override { return "AppMetrica"; }
    std::unique_ptr<Analytics::IEventsAdapter> CreateInstance() const override {
        return std::make_unique<Adapter>(_received);
    }
    void InstantiatePrefabs(Engine::SceneObject&) const override {}

private:
    class Adapter final : public Analytics::IEventsAdapter {
    public:
        explicit Adapter(std::shared_ptr<std::vector<Received>> received)
            : _received(std::move(received)) {}
        std::string Name() const override { return "AppMetrica"; }
        void ReportEvent(const std::string& eventName, const Analytics::AnalyticsParameters& parameters) override {
            _received->push_back({eventName, parameters});
        }
        Engine::Task<std::string> RequestUserId() override {
            return Engine::Task<std::string>::FromResult("metrica-7");
        }

    private:
        std::shared_ptr<std::vector<Received>> _received;
    };

    std::shared_ptr<std::vector<Received>> _received;
};

// The process-wide analytics facade over the recording back end (the test content has no analytics asset).
class AnalyticsAdaptersTest : public Testing::UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        Engine::Preferences::Reload();
        Analytics::HalvoAnalyticsConfig config;
        config._eventAdapterConfigs.push_back(std::make_shared<RecordingBackEnd>(received));
        Analytics::HalvoAnalytics::Init(std::move(config));
    }
    void TearDown() override {
        Engine::Preferences::Reload();
        UsersTest::TearDown();
    }

    Halvo::Testing::TestWorld world;
    std::shared_ptr<std::vector<Received>> received = std::make_shared<std::vector<Received>>();
};

TEST_F(AnalyticsAdaptersTest, MigrationEventsReachTheBackEndThroughTheFacade) {
    using Storage::HalvoStorage;
    using Storage::StorageType;
    ASSERT_TRUE(HalvoStorage::CreateStorage(StorageType::KeyValuePrefs)->Write("SaveLoadData", "progress"));
    Storage::MigrationAnalyticsReporter reporter;
    ASSERT_TRUE(HalvoStorage::Migrate(StorageType::KeyValuePrefs, StorageType::PersistentDataPath, {"SaveLoadData"},
                                      &reporter));
    EXPECT_TRUE(received->empty()) << "queued until the facade's next frame";
    world.Tick();

    const Analytics::AnalyticsParameters storages{{"migration_source", std::string("KeyValuePrefs")},
                                                  {"migration_target", std::string("PersistentDataPath")}};
    ASSERT_EQ(received->size(), 2u);
    EXPECT_EQ((*received)[0].name, "start_migration");
    EXPECT_EQ((*received)[1].name, "finish_migration");
    for (const Received& event : *received)
        EXPECT_EQ(event.parameters, storages);
}

TEST_F(AnalyticsAdaptersTest, UserInfoStoresTheIdTheFacadeAsksTheBackEndFor) {
    auto ids = std::make_shared<UserSaves::AnalyticsUserIds>();
    auto model = std::make_shared<UserSaves::UserInfoConfig>(ids);
    model->data().userId = "id";
    Engine::Task<> loaded = model->LoadAppMetricaId();
    world.Tick();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_EQ(model->data().appMetricaId, "metrica-7");
    UserSaves::UserInfoConfig reread({});
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data().appMetricaId, "metrica-7");
}

} // namespace
} // namespace Halvo::Users
