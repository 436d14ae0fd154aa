/*
 * Checks how the user-info model fills its two identifiers and when it writes them to storage. The
 * fake id source hands out a task that stays pending until the test completes it, so the test
 * decides when the analytics answer arrives and whether it is a value or an exception. The
 * in-memory storage of the base fixture then shows whether anything was saved.
 */
#include "services/users/UserInfoConfig.h"

#include "UsersTestSupport.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Halvo::Users::UserSaves {
namespace {

using Testing::UsersTest;

// One completion source backs all requests to an instance; the last test makes a second instance
// for its second answer.
class PendingUserIds final : public IAnalyticsUserIds {
public:
    std::vector<std::string> asked;
    Engine::TaskCompletionSource<std::string> source;
    Engine::Task<std::string> RequestUserIdByAdapter(std::string_view adapterName) override {
        asked.emplace_back(adapterName);
        return source.Task();
    }
};

class UserInfoConfigTest : public UsersTest {
protected:
    std::shared_ptr<PendingUserIds> _ids = std::make_shared<PendingUserIds>();
    std::shared_ptr<UserInfoConfig> _model = std::make_shared<UserInfoConfig>(_ids);
};

TEST_F(UserInfoConfigTest, FillsEmptyIdentifiersFromTheDeviceAndTheAnalyticsAdapter) {
    _model->CreateUserId();
    EXPECT_EQ(_model->data().userId, CryptHelper::Encrypt("ab12cd34"));
    ASSERT_TRUE(storage->entries.contains("UserInfo"));
    EXPECT_EQ(_ids->asked, std::vector<std::string>{"AppMetrica"});
    EXPECT_TRUE(_model->data().appMetricaId.empty());

    _ids->source.SetResult("metrica-42");
    EXPECT_EQ(_model->data().appMetricaId, "metrica-42");
    // This model has no id source and reads from the same storage, so a match proves that the
    // answer was saved and not just held in memory.
    UserInfoConfig reread({});
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.data().appMetricaId, "metrica-42");
}

TEST_F(UserInfoConfigTest, PresentIdentifiersChangeAndSaveNothing) {
    _model->data().userId = "id";
    _model->data().appMetricaId = "metrica";
    _model->CreateUserId();
    EXPECT_TRUE(storage->entries.empty());
    EXPECT_TRUE(_ids->asked.empty());
}

TEST_F(UserInfoConfigTest, FailedOrLateAnswerStoresNothing) {
    _model->data().userId = "id";
    {
        Runtime::LogCapture log;
        Engine::Task<> request = _model->LoadAppMetricaId();
        _ids->source.SetException(std::make_exception_ptr(std::runtime_error("adapter not ready")));
        // The failure ends in the log and not in the task, so a caller awaiting the request sees
        // no exception.
        EXPECT_TRUE(request.IsCompletedSuccessfully());
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "adapter not ready"));
    }
    EXPECT_TRUE(storage->entries.empty());

    auto late = std::make_shared<PendingUserIds>();
    auto model = std::make_shared<UserInfoConfig>(late);
    model->LoadAppMetricaId();
    // Drops the test's own reference while the request is still pending; the answer that follows
    // must not lead to a write.
    model.reset();
    late->source.SetResult("metrica");
    EXPECT_TRUE(storage->entries.empty());
}

} // namespace
} // namespace Halvo::Users::UserSaves
