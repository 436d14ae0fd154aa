/*
 * Exercises cloud saves from comparing two dumps by save time, through storing and loading the
 * document, to the dialog that asks which save to keep. The store tests use the CloudTest fixture,
 * where kUser is already signed in: they write a local save, call cloudSaves, then inspect the
 * store directly. The dialog tests give the views fixed preview data, start ShowDialog and press a
 * button to finish the task it returned.
 */
#include "CloudTestSupport.h"

#include "services/cloud/DummyProvider.h"
#include "services/cloud/FireStoreProvider.h"
#include "services/cloud/Registration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Registration.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Halvo::Cloud::Testing {
namespace {

class CloudSavesTest : public CloudTest {
protected:
    // Builds a dump whose save record has the given time, or has no save record when the time is
    // absent. It writes through the fixture's local save, so that save is left changed after the
    // call. Gold is fixed at 1, which leaves the time as the difference between two dumps.
    Users::DumpModel DumpWith(std::optional<Runtime::DateTime> saveTime) {
        if (saveTime)
            WriteLocal(*saveTime, 1);
        Users::DumpModel dump = files->CreateDump().value();
        // The record is removed from the finished dump rather than from storage, so the other
        // entries stay and the local save is untouched.
        if (!saveTime)
            std::erase_if(dump.files, [](const Users::DumpFile& f) { return f.key == "SaveLoadData"; });
        return dump;
    }
};

TEST_F(CloudSavesTest, ComparerOrdersBySaveTimeAndRefusesAnUnreadableEntry) {
    const Runtime::DateTime early(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Local);
    const Runtime::DateTime late = early.AddHours(1);
    Users::DumpModel broken = DumpWith(early);
    // Spoils the first entry, which has to be the save record for the last case to work. The
    // fixture lists "SaveLoadData" first for this reason to hold.
    broken.files[0].value = "bm90IGNpcGhlcg==";
    // Braced initialisers run from left to right, so each dump is complete before the next
    // DumpWith call overwrites the local save. A missing record counts as older than an existing
    // one, and two missing records count as equal. An unreadable record is different: it gives
    // None, so that neither side is taken as newer.
    struct Case {
        const char* name;
        Users::DumpModel local, remote;
        ComparisonResult expected;
    } cases[] = {
        {"remote later", DumpWith(early), DumpWith(late), ComparisonResult::RemoteNewer},
        {"local later", DumpWith(late), DumpWith(early), ComparisonResult::LocalNewer},
        {"equal", DumpWith(early), DumpWith(early), ComparisonResult::NoChanges},
        {"only remote", DumpWith(std::nullopt), DumpWith(early), ComparisonResult::RemoteNewer},
        {"only local", DumpWith(early), DumpWith(std::nullopt), ComparisonResult::LocalNewer},
        {"neither", DumpWith(std::nullopt), DumpWith(std::nullopt), ComparisonResult::NoChanges},
        {"remote unreadable", DumpWith(early), broken, ComparisonResult::None},
    };
    Runtime::LogCapture log;
    const CloudSavesComparer<TestSave> comparer("SaveLoadData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(comparer.Compare(*files, c.local, c.remote), c.expected);
    }
}

// The same save file, ordered by a difference in seconds rather than by -1, 0, 1.
struct SecondsApartSave {
    int64_t saveTime = 0;
    int gold = 0;

    // The dumps are written from the fixture's save type and read back into this one, so these
    // names have to match the stored ones.
    HALVO_FIELDS(SecondsApartSave, HALVO_FIELD(saveTime, "saveTime"), HALVO_FIELD(gold, "gold"))

    int CompareTo(const SecondsApartSave& other) const {
        // For saves two seconds apart this gives 2 or -2. The cast drops fractions, so saves less
        // than a second apart compare as equal.
        return static_cast<int>(
            (Runtime::DateTime::FromBinary(saveTime) - Runtime::DateTime::FromBinary(other.saveTime)).TotalSeconds());
    }
};

TEST_F(CloudSavesTest, ComparerTakesTheSignOfAnOrderingThatReturnsMagnitudes) {
    const Runtime::DateTime early(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Local);
    const CloudSavesComparer<SecondsApartSave> comparer("SaveLoadData");
    // A comparer that tested for exactly 1 or -1 would still pass with one second. The values 2
    // and 3600 show that it uses the sign alone.
    for (const int seconds : {1, 2, 3600}) {
        SCOPED_TRACE(seconds);
        const Runtime::DateTime later = early.AddSeconds(seconds);
        EXPECT_EQ(comparer.Compare(*files, DumpWith(early), DumpWith(later)), ComparisonResult::RemoteNewer);
        EXPECT_EQ(comparer.Compare(*files, DumpWith(later), DumpWith(early)), ComparisonResult::LocalNewer);
    }
    EXPECT_EQ(comparer.Compare(*files, DumpWith(early), DumpWith(early)), ComparisonResult::NoChanges);
}

TEST_F(CloudSavesTest, UploadReplacesTheDocumentWithOneContentField) {
    // Seeds an older document with an extra field. If the upload merged fields instead of
    // replacing the document, "Stale" would survive and the size checked below would be 2.
    ASSERT_TRUE(store->Set({kUser, kToken}, "Saves", kUser, {{"Content", "old"}, {"Stale", "x"}}).Ok());
    WriteLocal(LocalNow(), 7);
    CloudArgs args(kUser);
    args.token = kToken;
    Engine::Task<SavingStatus> saved = cloudSaves->Save(args);
    ASSERT_EQ(saved.GetResult(), SavingStatus::Succeeded);
    auto read = store->Get({kUser, kToken}, "Saves", kUser);
    ASSERT_TRUE(read.value());
    EXPECT_EQ(read.value()->size(), 1u);
    EXPECT_EQ(RemoteGold(), 7);

    LoadResponse loaded = cloudSaves->Load(args).GetResult();
    EXPECT_EQ(loaded.status, LoadingStatus::Succeeded);
    // Load returns the stored string as it is, still encoded; turning it into a dump is a separate
    // step.
    EXPECT_EQ(loaded.text(), read.value()->at("Content"));
}

TEST_F(CloudSavesTest, LoadReadsAMissingDocumentOrFieldAsEmptyContent) {
    CloudArgs args(kUser);
    args.token = kToken;
    // No document exists yet at this point. The second half stores one that lacks the "Content"
    // field. Both must read as empty text, so a user without a cloud save is not treated as an
    // error.
    EXPECT_EQ(cloudSaves->Load(args).GetResult().text(), "");
    ASSERT_TRUE(store->Set({kUser, kToken}, "Saves", kUser, {{"Other", "x"}}).Ok());
    LoadResponse loaded = cloudSaves->Load(args).GetResult();
    EXPECT_EQ(loaded.status, LoadingStatus::Succeeded);
    EXPECT_EQ(loaded.text(), "");
}

TEST_F(CloudSavesTest, CallsThatDoNotProveTheUserAreRefused) {
    Runtime::LogCapture log;
    // The user id is right, but no token comes with it.
    CloudArgs anonymous(kUser);
    EXPECT_EQ(cloudSaves->Save(anonymous).GetResult(), SavingStatus::AuthenticationFailed);
    EXPECT_EQ(cloudSaves->Load(anonymous).GetResult().status, LoadingStatus::AuthenticationFailed);
    // The token is valid but was registered for kUser, so it must not vouch for a different id.
    CloudArgs other(":12345");
    other.token = kToken;
    EXPECT_EQ(cloudSaves->Save(other).GetResult(), SavingStatus::AuthenticationFailed);
    // Looks at kUser's document and shows that the refused saves left nothing there.
    EXPECT_FALSE(RemoteContent());
}

TEST_F(CloudSavesTest, WithoutAProviderCloudSavesAreUnavailable) {
    Runtime::LogCapture log;
    // The provider is switched off while the user and token stay valid, so the failures below
    // cannot come from authentication.
    cloudSaves->_cloudSavesProvider = CloudSavesProvider::None;
    CloudArgs args(kUser);
    args.token = kToken;
    EXPECT_EQ(cloudSaves->Save(args).GetResult(), SavingStatus::Failed);
    LoadResponse loaded = cloudSaves->Load(args).GetResult();
    EXPECT_EQ(loaded.status, LoadingStatus::Failed);
    // Content is absent here, unlike the empty text of a missing document, so a caller can tell an
    // unavailable service from an empty save.
    EXPECT_FALSE(loaded.content);
    EXPECT_TRUE(log.Contains(DummyProvider::kUnavailable));
    EXPECT_FALSE(RemoteContent()) << "no shared document is written";
}

TEST_F(CloudSavesTest, SignInStoresOnlyProviderQualifiedIdentities) {
    // The result's fields are status, identity, email, token and error message. Acceptance needs a
    // successful status and text on both sides of the colon: "Vk:5" passes, ":12345" has no
    // provider, "12345" has no colon and "G:" has no id. "G:1" is well formed but is refused for
    // its failed status.
    struct Case {
        CloudSignInResult result;
        bool accepted;
    } cases[] = {
        {{CloudSignInStatus::Succeeded, "Vk:5", "v@x", "t", ""}, true},
        {{CloudSignInStatus::Succeeded, ":12345", "", "t", ""}, false},
        {{CloudSignInStatus::Succeeded, "12345", "", "t", ""}, false},
        {{CloudSignInStatus::Succeeded, "G:", "", "t", ""}, false},
        {{CloudSignInStatus::Failed, "G:1", "", "", "cancelled"}, false},
    };
    Runtime::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.identity);
        // A new config per case keeps an accepted identity from making a later case look signed
        // in.
        UserCloudConfig config;
        EXPECT_EQ(config.SignIn(c.result), c.accepted);
        EXPECT_EQ(config.isSignedIn(), c.accepted);
    }
    UserCloudConfig config;
    ASSERT_TRUE(config.SignIn({CloudSignInStatus::Succeeded, "G:123", "g@x", "t", ""}));
    EXPECT_TRUE(config.IsSignedIn("G"));
    EXPECT_FALSE(config.IsSignedIn("Vk"));
    // Signing out has to clear the saved record as well as the object in memory. A second config
    // that loads from storage must therefore find no id or mail.
    config.SignOut();
    UserCloudConfig reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.data().userId, "");
    EXPECT_EQ(reloaded.data().userMail, "");
    EXPECT_EQ(config.token(), "");
}

// The tables a preview reads, fixed.
class PreviewData final : public ISaveViewData {
public:
    SavePreview preview;
    SavePreview ReadPreview(const Users::DumpModel&) const override { return preview; }
    // Only level 4 has a requirement. A view at another level therefore shows a needed amount of
    // 0, as in "120/0".
    int ExperienceNeeded(int level) const override { return level == 4 ? 300 : 0; }
    std::vector<StoryMission> StorylineMissions() const override {
        return {{10, 1, "m1"}, {11, 2, "m2"}, {12, 3, "m3"}};
    }
};

TEST(SaveViewTest, NextMissionFollowsTheHighestFinished) {
    const std::vector<StoryMission> missions{{10, 1, "m1"}, {11, 2, "m2"}, {12, 3, "m3"}};
    // The position in the mission list decides, not the order of the finished ids: {11, 10} has 11
    // as its highest and gives 12. Ids that are not in the list are skipped, so {99, 11} also
    // gives 12, while {99} alone gives none. When the last mission is finished there is no
    // successor and the result stays at 12.
    struct Case {
        std::vector<int> finished;
        int expectedId; // 0: none
    } cases[] = {{{}, 0}, {{99}, 0}, {{10}, 11}, {{11, 10}, 12}, {{12}, 12}, {{99, 11}, 12}};
    for (const Case& c : cases) {
        const StoryMission* next = SaveView::NextMission(missions, c.finished);
        EXPECT_EQ(next ? next->id : 0, c.expectedId);
    }
}

TEST_F(CloudSavesTest, TheResolveDialogShowsBothSavesAndAnswersWithTheButtonPressed) {
    // Builds a view by hand, wiring its widgets and data source directly. Each view gets its own
    // PreviewData, so the two can show different levels.
    auto makeView = [&](const char* name, int level) {
        auto* object = Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<SaveView>();
        auto data = std::make_shared<PreviewData>();
        data->preview = {Runtime::DateTime(2026, 5, 4, 21, 7, 0, Runtime::DateTimeKind::Local), level, 120, {10}};
        view->_data = data;
        view->_levelText = Engine::SceneObject::Create("Level", object)->AddComponent<Engine::UI::Text>();
        view->_expText = Engine::SceneObject::Create("Exp", object)->AddComponent<Engine::UI::Text>();
        view->_lastRunText = Engine::SceneObject::Create("LastRun", object)->AddComponent<Engine::UI::Text>();
        view->_missionText = Engine::SceneObject::Create("Mission", object)->AddComponent<Engine::UI::Text>();
        view->_expSlier = Engine::SceneObject::Create("Slider", object)->AddComponent<Engine::UI::Slider>();
        return view;
    };
    SaveView* localView = makeView("LocalView", 4);
    SaveView* remoteView = makeView("RemoteView", 2);
    window->Setup(localButton, remoteButton, localView, remoteView);

    // PreviewData ignores the dump it is given, so an empty argument is enough. The returned task
    // stays open until a button answers.
    Engine::Task<ResolveDialogResult> choice = window->ShowDialog({});
    EXPECT_TRUE(window->sceneObject().activeSelf());
    EXPECT_EQ(localView->_levelText->text(), "4");
    EXPECT_EQ(remoteView->_levelText->text(), "2");
    EXPECT_EQ(localView->_expText->text(), "120/300");
    EXPECT_EQ(remoteView->_expText->text(), "120/0");
    // No formats are set on these views, so this and the mission text below show the defaults.
    // Mission 10 is finished, which makes 11 the next one, shown by its number and title as "2
    // m2".
    EXPECT_EQ(localView->_lastRunText->text(), "21:07 04.05.2026");
    EXPECT_EQ(localView->_missionText->text(), "2 m2");
    EXPECT_FLOAT_EQ(localView->_expSlier->maxValue(), 300.f);
    EXPECT_FLOAT_EQ(localView->_expSlier->value(), 120.f);

    // Completes the task within the call, so the answer and the hidden window can be checked
    // without a tick.
    remoteButton->onClick().Invoke();
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.GetResult(), ResolveDialogResult::Remote);
    EXPECT_FALSE(window->sceneObject().activeSelf());
    localButton->onClick().Invoke(); // nothing pending: ignored
}

TEST(SaveViewTest, ATemplateDialogShowsBothSavesInItsFormatsAndItsButtonsAnswer) {
    Halvo::Testing::TestWorld world;
    // The template refers to components by type name, such as "SaveView" and "Button". Both sets
    // of types have to be registered before it is read and instantiated.
    RegisterTypes();
    Engine::UI::RegisterTypes();
    // Uses the ids from id to id + 11: the view object, its SaveView component, then an object and
    // a component for each of five widgets. Calls with 10 and 30 take 10 to 21 and 30 to 41, clear
    // of each other and of the buttons. Widen the gap if a view gains more widgets.
    auto view = [](int id, const char* name, const char* dateFormat) {
        const Runtime::Json labels = Runtime::Json::array(
            {{{"name", "LastRun"}, {"id", id + 2}, {"components", {{{"type", "Text"}, {"id", id + 3}}}}},
             {{"name", "Level"}, {"id", id + 4}, {"components", {{{"type", "Text"}, {"id", id + 5}}}}},
             {{"name", "Exp"}, {"id", id + 6}, {"components", {{{"type", "Text"}, {"id", id + 7}}}}},
             {{"name", "Slider"}, {"id", id + 8}, {"components", {{{"type", "Slider"}, {"id", id + 9}}}}},
             {{"name", "Mission"}, {"id", id + 10}, {"components", {{{"type", "Text"}, {"id", id + 11}}}}}});
        // References point at the component ids, which are the odd offsets, not at the objects
        // that hold them.
        const Runtime::Json fields = {{"_lastRunText", {{"ref", id + 3}}},      {"_levelText", {{"ref", id + 5}}},
                                      {"_expText", {{"ref", id + 7}}},          {"_expSlier", {{"ref", id + 9}}},
                                      {"_missionText", {{"ref", id + 11}}},     {"dateTimeFormat", dateFormat},
                                      {"missionTextFormat", "Mission {0}: {1}"}};
        return Runtime::Json{{"name", name},
                             {"id", id},
                             {"components", {{{"type", "SaveView"}, {"id", id + 1}, {"fields", fields}}}},
                             {"children", labels}};
    };
    auto button = [](int id, const char* name) {
        return Runtime::Json{{"name", name}, {"id", id}, {"components", {{{"type", "Button"}, {"id", id + 1}}}}};
    };
    // The window's references follow the same scheme: 2 and 4 are the Button components of objects
    // 1 and 3, and 11 and 31 are the SaveView components of objects 10 and 30. Changing an id
    // passed to button or view means changing its reference here.
    const Runtime::Json window = {{"name", "Resolve"},
                                  {"components",
                                   {{{"type", "ResolveSaveWindow"},
                                     {"fields",
                                      {{"_local", {{"ref", 2}}},
                                       {"_remote", {{"ref", 4}}},
                                       {"_localSaveView", {{"ref", 11}}},
                                       {"_remoteSaveView", {{"ref", 31}}}}}}}},
                                  {"children",
                                   {button(1, "Local"), button(3, "Remote"), view(10, "LocalView", "{0:dd.MM.yyyy}"),
                                    view(30, "RemoteView", "{0:HH:mm}")}}};
    auto read = Engine::Template::Read(Runtime::DumpJson({{"objects", {window}}}), "Resolve.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    auto* root = Engine::Object::Instantiate(proto.get());
    ASSERT_NE(root, nullptr);
    auto* dialog = root->GetComponent<ResolveSaveWindow>();
    auto* local = root->transform().Find("LocalView")->GetComponent<SaveView>();
    auto* remote = root->transform().Find("RemoteView")->GetComponent<SaveView>();
    // The data source is set in code and must be in place before ShowDialog fills the views. Both
    // views get the same preview, so any difference in their text comes from the template's
    // formats.
    for (SaveView* saveView : {local, remote}) {
        auto data = std::make_shared<PreviewData>();
        data->preview = {Runtime::DateTime(2026, 5, 4, 21, 7, 0, Runtime::DateTimeKind::Local), 4, 120, {10}};
        saveView->_data = data;
    }

    Engine::Task<ResolveDialogResult> choice = dialog->ShowDialog({});
    // One moment, 21:07 on 4 May 2026, appears as a date on one side and as a time on the other,
    // which shows that each view keeps its own format.
    EXPECT_EQ(local->_lastRunText->text(), "04.05.2026");
    EXPECT_EQ(remote->_lastRunText->text(), "21:07");
    EXPECT_EQ(local->_levelText->text(), "4");
    EXPECT_EQ(local->_expText->text(), "120/300");
    EXPECT_FLOAT_EQ(local->_expSlier->value(), 120.f);
    EXPECT_EQ(remote->_missionText->text(), "Mission 2: m2");

    ASSERT_TRUE(root->transform().Find("Remote")->GetComponent<Engine::UI::Button>()->Click());
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.GetResult(), ResolveDialogResult::Remote);
    EXPECT_FALSE(root->activeSelf());
    // Wired once: the other button of a closed dialog answers nothing, and a second dialog takes Local.
    Engine::Task<ResolveDialogResult> again = dialog->ShowDialog({});
    ASSERT_TRUE(root->transform().Find("Local")->GetComponent<Engine::UI::Button>()->Click());
    EXPECT_EQ(again.GetResult(), ResolveDialogResult::Local);
}

} // namespace
} // namespace Halvo::Cloud::Testing
