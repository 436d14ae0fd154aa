/*
 * Drives the cloud controller through map loads, sign-in and repeated saves, and checks which copy
 * of a save survives. Gold identifies the copies: in the flow tables the device writes 1 and the
 * cloud holds 2, so the amounts found afterwards show whether a copy was uploaded, applied or left
 * alone. Tests that need both copies through WriteRemote and WriteLocal write the cloud one first
 * and the device one second, then run a controller task with a chosen dialog answer. The isSync
 * flag links successive loads: while it is false the next map load makes the full comparison
 * again.
 */
#include "CloudTestSupport.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Halvo::Cloud::Testing {
namespace {

using Result = ResolveDialogResult;

class FirstSyncTest : public CloudTest {};

struct FirstSyncCase {
    const char* name;
    double localHours;                 // local save time relative to now
    std::optional<double> remoteHours; // none: no cloud document
    bool online;
    Result answer;
    bool dialog;
    int remoteGoldAfter; // 1 = the device's copy, 2 = the cloud's, -1 = no document
    int localGoldAfter;
    // True once the first sync has reached a decision, even if that was to change nothing, as when
    // the dialog is dismissed. Only the offline row leaves it false.
    bool isSync;
    friend std::ostream& operator<<(std::ostream& out, const FirstSyncCase& c) { return out << c.name; }
};

class FirstSyncFlowTest : public CloudTest, public testing::WithParamInterface<FirstSyncCase> {};

// A copy counts as newer only while its time is plausible. In the row with the device at +24 and
// the cloud at -1, a plain comparison would upload the device copy as the first row does, but a
// time ahead of the clock makes the controller ask instead.
const FirstSyncCase kFirstSyncCases[] = {
    {"local newer: uploaded", -1, -2, true, Result::None, false, 1, 1, true},
    {"remote newer, keep cloud: applied", -2, -1, true, Result::Remote, true, 2, 2, true},
    {"remote newer, keep device: uploaded", -2, -1, true, Result::Local, true, 1, 1, true},
    {"remote newer, dismissed: nothing", -2, -1, true, Result::None, true, 2, 1, true},
    {"equal: nothing", -1, -1, true, Result::None, false, 2, 1, true},
    {"no cloud document: nothing", -1, std::nullopt, true, Result::None, false, -1, 1, true},
    {"offline: nothing, tried again later", -1, -2, false, Result::None, false, 2, 1, false},
    {"device clock ahead: asked, not overwritten", 24, -1, true, Result::Remote, true, 2, 2, true},
    {"cloud from a clock ahead: asked", -1, 24, true, Result::Local, true, 1, 1, true},
};

TEST_P(FirstSyncFlowTest, MapLoadDecidesBetweenDeviceAndCloudCopies) {
    const FirstSyncCase& c = GetParam();
    {
        // Without remote hours no document is written, and RemoteGold then reports -1.
        if (c.remoteHours)
            WriteRemote(LocalNow(*c.remoteHours), 2);
        WriteLocal(LocalNow(c.localHours), 1);
        host->online = c.online;

        Run(controller->StartCloudAsync(), c.answer);

        EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
        EXPECT_EQ(RemoteGold(), c.remoteGoldAfter);
        EXPECT_EQ(save->model->data().gold, c.localGoldAfter);
        EXPECT_EQ(userCloud->isSync, c.isSync);
        EXPECT_TRUE(userCloud->isStarted);
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_EQ(host->mapReloads, 0) << "a map load never reloads the map";
        // A local gold of 2 can only have come from the cloud, so the game is reset exactly in the
        // rows where the cloud copy was applied.
        EXPECT_EQ(host->resets, c.localGoldAfter == 2 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, FirstSyncFlowTest, testing::ValuesIn(kFirstSyncCases));

TEST_F(FirstSyncTest, AppliedCloudCopyRewritesTheFilesAndRebuildsTheGame) {
    WriteRemote(LocalNow(-1), 2);
    WriteLocal(LocalNow(-2), 1);
    save->model->data().gold = 99; // in memory only: the reload must read the written file
    Run(controller->StartCloudAsync(), Result::Remote);
    EXPECT_EQ(save->model->data().gold, 2);
    EXPECT_EQ(host->resets, 1);
    EXPECT_EQ(host->inits, 1);
}

class CorruptRemoteTest : public CloudTest, public testing::WithParamInterface<const char*> {
protected:
    std::string Content() const {
        // The parameter is a C string, so one side is made a std::string; comparing two char
        // pointers would compare addresses, not text.
        return GetParam() == std::string("dump")
                   ? Users::DumpModel{"k3v9m2qa", {{"SaveLoadData", "bm90IGNpcGhlcg=="}}, {}, {}}.ToEncryptedString()
                   : "definitely not a dump";
    }
};

TEST_P(CorruptRemoteTest, ACorruptCloudDumpIsRefusedAndTheDeviceStateKept) {
    const struct { std::string content; } c{Content()};
    {
        WriteLocal(LocalNow(-1), 1);
        WriteRemoteContent(c.content);
        // Taken after the device save is written. Comparing the whole storage later catches a file
        // that was changed, added or removed.
        const auto before = storage->entries;

        // The answer would accept the cloud copy if the dialog opened, so zero dialogs and
        // unchanged storage show that the dump is refused before the player is asked.
        Run(controller->StartCloudAsync(), Result::Remote);

        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(messages->shown, std::vector<std::string>{"loadError"});
        EXPECT_EQ(storage->entries, before) << "nothing on the device changed";
        EXPECT_EQ(RemoteContent(), c.content) << "and the cloud copy is not overwritten";
        EXPECT_FALSE(userCloud->isSync);
        // Applying the same content directly is refused as well, so the refusal doesn't depend on
        // the controller's flow.
        EXPECT_FALSE(cloudSaves->ApplyRemoteSave(c.content));
        EXPECT_EQ(storage->entries, before);
    }
}

// A text that isn't a dump, and a dump whose save-state entry doesn't decipher.
INSTANTIATE_TEST_SUITE_P(Dumps, CorruptRemoteTest, testing::Values("text", "dump"));

TEST_F(FirstSyncTest, ATokenThatDoesNotProveTheUserLoadsNothing) {
    WriteRemote(LocalNow(-1), 2);
    WriteLocal(LocalNow(-2), 1);
    // Changed once the cloud document is in place, so it is the load that gets refused. The cloud
    // copy is the newer one here and would otherwise have opened the dialog.
    verifier->tokens[kUser] = "another token";
    Run(controller->StartCloudAsync());
    EXPECT_EQ(messages->shown, std::vector<std::string>{"loadError"});
    EXPECT_EQ(save->model->data().gold, 1);
    EXPECT_FALSE(userCloud->isSync);
}

class ForcedRemoteTest : public CloudTest, public testing::WithParamInterface<std::string> {};

TEST_P(ForcedRemoteTest, ForcedCloudCopyForThisUserIsAppliedThenUploadedWithoutTheFlag) {
    const std::string forUser = GetParam();
    {
        // The status is saved before WriteRemote so that the cloud dump carries the flag, and is
        // then cleared on the device. The controller can therefore learn of the forced load only
        // from the cloud.
        status->data() = {true, forUser};
        ASSERT_TRUE(status->Save());
        WriteRemote(LocalNow(-2), 2);
        status->data() = {};
        ASSERT_TRUE(status->Save());
        // The device copy is an hour newer, so without the flag it would simply be uploaded. With
        // no dialog answer given, a local gold of 2 can only come from the forced load.
        WriteLocal(LocalNow(-1), 1);

        Run(controller->StartCloudAsync());

        const bool forced = forUser == kUser;
        EXPECT_EQ(messages->shown, forced ? std::vector<std::string>{"forceRemote"} : std::vector<std::string>{});
        EXPECT_EQ(save->model->data().gold, forced ? 2 : 1);
        EXPECT_EQ(RemoteGold(), forced ? 2 : 1) << "forced: the applied copy goes back up; else the newer device copy";
        EXPECT_FALSE(status->data().forceLoadFromCloud);
        // Decoded from the document now in the cloud, to show that the flag did not go back up
        // with the save.
        auto remoteStatus = status->DecodeFromDump(Users::DumpModel::FromEncryptedString(*RemoteContent()).value());
        ASSERT_TRUE(remoteStatus.value());
        EXPECT_FALSE(remoteStatus.value()->forceLoadFromCloud);
    }
}

INSTANTIATE_TEST_SUITE_P(Users, ForcedRemoteTest, testing::Values(kUser, std::string("G:somebody-else")));

class PeriodicUploadTest : public CloudTest {
protected:
    // Signs in with no cloud document and runs the first sync.
    void SetUp() override {
        CloudTest::SetUp();
        WriteLocal(LocalNow(-10), 0);
        Run(controller->StartCloudAsync());
        // The later loads have to start from a finished first sync; otherwise they would take the
        // first-sync path instead of the periodic one.
        ASSERT_TRUE(userCloud->isSync);
    }
    // A map load after the game saved with a new save time.
    void MapLoadWithChangedSave(int gold) {
        // Each larger gold gives a later save time, six minutes apart, that still lies in the
        // past: gold 1 is saved at -9.9 hours and gold 7 at -9.3. No load looks unchanged or ahead
        // of the clock.
        WriteLocal(LocalNow(-10 + gold * 0.1), gold);
        Run(controller->StartCloudAsync());
    }
};

TEST_F(PeriodicUploadTest, EverySaveIndexthChangedSaveIsUploaded) {
    std::vector<int> uploadedGold;
    for (int load = 1; load <= 7; ++load) {
        MapLoadWithChangedSave(load);
        // Records the cloud's gold only when it differs from the last recorded value, with -1
        // standing for no document yet. Load 1 records 1, loads 2 and 3 find 1 again, and load 4
        // records 4.
        if (RemoteGold() != (uploadedGold.empty() ? -1 : uploadedGold.back()))
            uploadedGold.push_back(RemoteGold());
    }
    EXPECT_EQ(uploadedGold, (std::vector<int>{1, 4, 7}));
}

// The other device's save time relative to now: newer by the clock (1), or older by a lagging clock though it
// changed since this run synced (-20).
class OtherDeviceTest : public PeriodicUploadTest, public testing::WithParamInterface<double> {};

// The device saves at -9.9 hours. Against a cloud copy at +1 the times alone forbid an upload;
// against one at -20 they would allow it, so the controller also has to notice that the document
// changed since its last sync.
TEST_P(OtherDeviceTest, ANewerCloudCopyIsNeverReplacedByTheDevice) {
    {
        WriteRemote(LocalNow(GetParam()), 50); // another device uploads
        // The first changed save after the sync is one that would normally be uploaded, so the
        // cloud copy is really at risk here.
        MapLoadWithChangedSave(1);
        EXPECT_EQ(RemoteGold(), 50);
        EXPECT_FALSE(userCloud->isSync) << "the next map load syncs again";

        Run(controller->StartCloudAsync(), Result::Remote);
        // The count covers the whole test, so the load that found the foreign copy opened no
        // dialog itself.
        EXPECT_EQ(dialogs, 1) << "the player decides";
        EXPECT_EQ(save->model->data().gold, 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, OtherDeviceTest, testing::Values(1.0, -20.0));

TEST_F(PeriodicUploadTest, ReadOnlyModeNeverUploads) {
    userCloud->runtimeCloudMode = UserCloudMode::Read;
    // Four loads cover two upload turns, the first and the fourth, so a missing document shows
    // that both were held back.
    for (int load = 1; load <= 4; ++load)
        MapLoadWithChangedSave(load);
    EXPECT_EQ(RemoteGold(), -1);
    Run(controller->ApplyLocalDump());
    EXPECT_EQ(RemoteGold(), -1);
}

class SignInSyncTest : public CloudTest {};

struct SignInCase {
    const char* name;
    bool remote;
    Result answer;
    int dialogs;
    int remoteGold, localGold, mapReloads;
    friend std::ostream& operator<<(std::ostream& out, const SignInCase& c) { return out << c.name; }
};

class SignInFlowTest : public CloudTest, public testing::WithParamInterface<SignInCase> {};

// Differs from a map load in two ways: a missing cloud document is created at once instead of
// being left absent, and an existing one leads to a question whichever copy is newer. The map is
// reloaded only when the cloud copy is applied.
const SignInCase kSignInCases[] = {
    {"no cloud document: uploaded at once", false, Result::None, 0, 1, 1, 0},
    {"cloud copy, keep cloud: applied and the map reloaded", true, Result::Remote, 1, 2, 2, 1},
    {"cloud copy, keep device: uploaded", true, Result::Local, 1, 1, 1, 0},
    {"cloud copy, dismissed: nothing", true, Result::None, 1, 2, 1, 0},
};

TEST_P(SignInFlowTest, AfterSignInTheDeviceCopyGoesUpOrThePlayerChooses) {
    const SignInCase& c = GetParam();
    {
        if (c.remote)
            WriteRemote(LocalNow(-5), 2); // older than the device: asked all the same
        WriteLocal(LocalNow(-1), 1);

        Run(controller->SignInAsync(), c.answer);

        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(RemoteGold(), c.remoteGold);
        EXPECT_EQ(save->model->data().gold, c.localGold);
        EXPECT_EQ(host->mapReloads, c.mapReloads);
        EXPECT_EQ(fader->fades, 1);
        EXPECT_EQ(fader->locks, 0) << "the fade ends";
        EXPECT_FALSE(faderTitle->sceneObject().activeSelf()) << "and its title is hidden";
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, SignInFlowTest, testing::ValuesIn(kSignInCases));

TEST_F(SignInSyncTest, TheFadeEndsWhenTheLoadFails) {
    // With no provider the load can't succeed, which takes the sign-in through its error path
    // while the fade is open.
    cloudSaves->_cloudSavesProvider = CloudSavesProvider::None;
    WriteLocal(LocalNow(-1), 1);
    Run(controller->SignInAsync());
    EXPECT_EQ(messages->shown, std::vector<std::string>{"loadError"});
    EXPECT_EQ(fader->locks, 0);
    EXPECT_FALSE(faderTitle->sceneObject().activeSelf());
}

TEST_F(SignInSyncTest, TheFadeShowsTheLoadingTitleWhileItRuns) {
    WriteRemote(LocalNow(-5), 2);
    WriteLocal(LocalNow(-1), 1);
    // Started without Run so that the state can be checked midway: the call itself gets as far as
    // the open dialog, with no frame stepped. Run then finishes the same task by answering it.
    Engine::Task<> sync = controller->SignInAsync();
    ASSERT_TRUE(window->isShown());
    EXPECT_EQ(faderTitle->term(), controller->_loadLocTitle);
    EXPECT_TRUE(faderTitle->sceneObject().activeSelf());
    EXPECT_EQ(fader->locks, 1);
    Run(sync, Result::Local);
    EXPECT_EQ(faderTitle->term(), "");
}

// The scene's fader and message window: one component implementing both.
class SceneDialogs final : public Engine::Component, public IFader, public IMessageDialog {
public:
    TestFader fader;
    TestMessages messages;
    std::unique_ptr<Core::IDisposable> Fade() override { return fader.Fade(); }
    Engine::Task<> ShowDialog(const DialogMessage& message) override { return messages.ShowDialog(message); }
};

TEST_F(SignInSyncTest, TheScenesFaderAndMessageWindowServeWhenCodeSetsNone) {
    auto* scene = Engine::SceneObject::Create("Dialogs")->AddComponent<SceneDialogs>();
    // The doubles set from code are cleared first, which leaves the scene's component as the only
    // source of a fader and a message window.
    controller->_fader = nullptr;
    controller->_messageTextWindow = nullptr;
    controller->_sceneFader = scene;
    controller->_sceneMessageTextWindow = scene;
    cloudSaves->_cloudSavesProvider = CloudSavesProvider::None;
    WriteLocal(LocalNow(-1), 1);
    Run(controller->SignInAsync());
    EXPECT_EQ(scene->messages.shown, std::vector<std::string>{"loadError"});
    EXPECT_EQ(scene->fader.fades, 1);
    EXPECT_EQ(scene->fader.locks, 0);
    // The fixture's own double stays empty, so the error went to the scene's window alone.
    EXPECT_TRUE(messages->shown.empty());
}

} // namespace
} // namespace Halvo::Cloud::Testing
