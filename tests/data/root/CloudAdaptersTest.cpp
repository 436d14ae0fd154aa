#include "tests/data/root/GlobalDataTestSupport.h"

#include "data/root/CloudSaveState.h"
#include "data/root/GlobalDataCloudHost.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/net/Reachability.h"
#include "tests/common/DrainUntil.h"

#include <gtest/gtest.h>

namespace Data {
namespace {

using CloudAdaptersTest = Testing::GlobalDataFixture;

TEST_F(CloudAdaptersTest, TheCloudControllerMeetsTheSavedStateAndTheRootThroughTheirAdapters) {
    Engine::SceneObject* cloud = Engine::SceneObject::Create("Cloud");
    auto* controller = cloud->AddComponent<Halvo::Cloud::UserCloudController>();
    GlobalData& data = Create();
    controller->_userFilesConfig = std::make_shared<Halvo::Users::UserFilesConfig>();
    data._cloudController = controller;
    data.InitBaseData();
    EXPECT_NE(controller->_userFilesConfig->analytics.lock(), nullptr) << "migrations report to analytics";
    ASSERT_NE(controller->_userSaveConfig, nullptr);
    EXPECT_EQ(controller->_userSaveConfig->fileName(), "SaveLoadData");
    EXPECT_EQ(controller->_host.get(), &data.cloudHost());

    // The first write is the store's; the cloud side reads its save time from there.
    data.OnApplicationFocus(false);
    EXPECT_EQ(controller->_userSaveConfig->saveTime(), data.GetLastSaveTime());
    EXPECT_NE(controller->_userSaveConfig->saveTime().Ticks(), 0);

    // A dump without the file has no save time; an entry that does not decipher is a failure, not a time.
    Halvo::Users::DumpModel dump;
    dump.key = "12345678";
    auto none = controller->_userSaveConfig->SaveTimeIn(dump);
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.value());
    dump.files.push_back({"SaveLoadData", "not enciphered"});
    EXPECT_FALSE(controller->_userSaveConfig->SaveTimeIn(dump).Ok());

    // Adopting the store's reloaded record makes it the current state; the map reload is the loading window's.
    controller->_host->ResetSave();
    EXPECT_EQ(data.saveLoad().GetSaveLoadData()->saveTime(), data.GetLastSaveTime());
    EXPECT_THROW(controller->_host->ReloadMap(), std::logic_error);
    int reloads = 0;
    data.cloudHost().reloadMap = [&reloads] { ++reloads; };
    controller->_host->ReloadMap();
    EXPECT_EQ(reloads, 1);
}

// The cloud side asks the root whether it is online; the root asks the internet check the loading scene gives it.
TEST_F(CloudAdaptersTest, TheRootAnswersOnlineThroughItsInternetCheck) {
    GlobalData& data = Create();
    auto ask = [&data] {
        Engine::Task<bool> asked = data.cloudHost().CheckInternet();
        EXPECT_TRUE(Halvo::Testing::DrainUntil([&asked] { return asked.IsCompleted(); }));
        return asked.GetResult();
    };
    EXPECT_THROW(ask(), std::logic_error) << "a loading scene without the check is a setup error";
    // Off the network the check answers at once, without a request.
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::NotReachable);
    Halvo::Core::CheckInternetConfig check("http://127.0.0.1:9/?ticks={0}", 1);
    data._checkInternet = &check;
    const bool online = ask();
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(online);
}

TEST_F(CloudAdaptersTest, TheSavePreviewReadsTheStoryTableAndTheLevelRows) {
    GlobalData& data = Create();
    data.InitBaseData();
    const auto view = data.GetSaveViewData();
    ASSERT_NE(view, nullptr);
    const auto& table = data.GetMetagameData()->StorylineMissions;
    const auto missions = view->StorylineMissions();
    ASSERT_EQ(missions.size(), table.size());
    ASSERT_FALSE(missions.empty());
    EXPECT_EQ(missions[0].number, table[0].Number());
    EXPECT_EQ(missions[0].name, table[0].Name());
    EXPECT_EQ(view->ExperienceNeeded(1), data.GetMetagameData()->GetPlayerLevelData(1)->Experience());

    // A dump without the save state previews a fresh one.
    const Halvo::Cloud::SavePreview fresh = view->ReadPreview(Halvo::Users::DumpModel{});
    EXPECT_EQ(fresh.level, 0);
    EXPECT_TRUE(fresh.finishedMissions.empty());
}

} // namespace
} // namespace Data
