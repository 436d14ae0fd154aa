/*
 * Builds the setting for the cloud tests and gives them shortcuts to both sides of a save. SetUp
 * opens an in-memory store, signs kUser in, and wires a controller, a resolve window and a fader
 * title to the fixture's own objects. The write helpers then place a save locally or remotely, the
 * read helpers look at the stored document directly, and Press answers the dialog.
 */
#include "CloudTestSupport.h"

#include "core/utils/DisposableCallback.h"

#include "platform/ui/Text.h"

namespace Halvo::Cloud::Testing {

void CloudTest::SetUp() {
    UsersTest::SetUp();
    // The save record comes first because a comparer test spoils the first entry of a dump and
    // expects it to be this one.
    files->files = {"SaveLoadData", "UserCloudStatus", "UserCloudInfo"};
    files->configs = {save->model, status};
    // This is the one pair the verifier is given, so store calls with another user or token are
    // refused.
    verifier->tokens = {{kUser, kToken}};
    auto opened = Engine::Sdk::CloudStore::DocumentStore::Open(":memory:", verifier);
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with a
    // null store.
    ASSERT_TRUE(opened.Ok()) << opened.message();
    store = std::move(opened).value();
    cloudSaves->_cloudSavesProvider = CloudSavesProvider::Firestore;
    cloudSaves->_userFilesConfig = files;
    cloudSaves->store = store;
    ASSERT_TRUE(userCloud->SignIn({CloudSignInStatus::Succeeded, kUser, "alice@example.com", kToken, ""}));

    auto* root = Engine::SceneObject::Create("CloudController");
    controller = root->AddComponent<UserCloudController>();
    auto* windowObject = Engine::SceneObject::Create("ResolveSaveWindow");
    window = windowObject->AddComponent<ResolveSaveWindow>();
    localButton = Engine::SceneObject::Create("Local", windowObject)->AddComponent<Engine::UI::Button>();
    remoteButton = Engine::SceneObject::Create("Remote", windowObject)->AddComponent<Engine::UI::Button>();
    // The window gets no preview views, so tests on this fixture can use the dialog without
    // preview data.
    window->Setup(localButton, remoteButton, nullptr, nullptr);
    // Starts hidden, so that a test can tell when the dialog has been opened.
    windowObject->SetActive(false);
    auto* titleObject = Engine::SceneObject::Create("FaderTitle");
    titleObject->AddComponent<Engine::UI::Text>();
    faderTitle = titleObject->AddComponent<Engine::UI::LocalizedText>();
    titleObject->SetActive(false);

    // The controller shares these objects with the fixture, so a change a test makes through the
    // fixture is what the controller sees.
    controller->_userCloudConfig = userCloud;
    controller->_cloudSavesConfig = cloudSaves;
    controller->_userSaveConfig = save;
    controller->_userCloudStatus = status;
    controller->_userFilesConfig = files;
    controller->_filesConfig = files;
    controller->_host = host;
    controller->_fader = fader;
    controller->_faderTitle = faderTitle;
    controller->_resolveSaveWindow = window;
    controller->_messageTextWindow = messages;
    controller->_loadError = {"loadError", ""};
    controller->_saveError = {"saveError", ""};
    controller->_forceRemote = {"forceRemote", ""};
}

// Sets the record in memory and saves it to storage. A failed assertion leaves this helper only;
// the calling test goes on.
void CloudTest::WriteLocal(Runtime::DateTime saveTime, int gold) {
    save->model->data() = TestSave{saveTime.ToBinary(), gold};
    ASSERT_TRUE(save->model->Save());
}

void CloudTest::WriteRemote(Runtime::DateTime saveTime, int gold) {
    // The remote dump is made by writing the save locally first, so both the storage entries and
    // the record in memory are put aside and restored afterwards. Restoring just one would leave
    // them disagreeing, and restoring neither would make the local save equal to the remote one.
    const std::map<std::string, std::string, std::less<>> kept = storage->entries;
    const TestSave kept_record = save->model->data();
    WriteLocal(saveTime, gold);
    Runtime::Result<Users::DumpModel, Users::UserFileStatus> dump = files->CreateDump();
    ASSERT_TRUE(dump);
    WriteRemoteContent(dump.value().ToEncryptedString());
    storage->entries = kept;
    save->model->data() = kept_record;
}

void CloudTest::WriteRemoteContent(const std::string& content) {
    ASSERT_TRUE(store->Set({kUser, kToken}, "Saves", kUser, {{"Content", content}}).Ok());
}

std::optional<std::string> CloudTest::RemoteContent() {
    auto read = store->Get({kUser, kToken}, "Saves", kUser);
    if (!read.partial())
        return std::nullopt;
    return read.partial()->at("Content");
}

// Gives the gold in the uploaded save, -1 when there is no document and -2 when its content yields
// no save record. Tests should therefore use gold values that are not negative.
int CloudTest::RemoteGold() {
    std::optional<std::string> content = RemoteContent();
    if (!content)
        return -1;
    auto dump = Users::DumpModel::FromEncryptedString(*content);
    auto record = save->model->DecodeFromDump(dump.partial());
    return record.partial() ? record.partial()->gold : -2;
}

// None has no button of its own, so it closes the window directly with that answer.
void CloudTest::Press(ResolveDialogResult answer) {
    if (answer == ResolveDialogResult::Local)
        localButton->onClick().Invoke();
    else if (answer == ResolveDialogResult::Remote)
        remoteButton->onClick().Invoke();
    else
        window->Close(ResolveDialogResult::None);
}

} // namespace Halvo::Cloud::Testing
