/*
 * Tests the feedback form and the controller that opens it, against fakes for the user's data,
 * connectivity, analytics, message dialogs and the sender. The fixture builds the scene and wires
 * the window; a test then opens the form, fills it, clicks send and reads what the fakes recorded.
 * The connectivity, analytics and dialog fakes return finished tasks, so a single tick carries a
 * send to its end unless the sender is held. The last two window tests take their scene from a
 * JSON template instead, and pass the services alone to Configure.
 */
#include "services/support/FeedBackWindow.h"
#include "services/support/FeedbackController.h"
#include "services/support/Registration.h"

#include "services/users/CryptHelper.h"
#include "services/users/DummyStorage.h"
#include "services/users/HalvoStorage.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Registration.h"
#include "tests/common/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvo::Support;
using Engine::SceneObject;

namespace {

// Keeps the player's data in memory. Load and Save change nothing but their counters, so a test
// sets mail directly and reads the counters to see when the window called them.
class FakeUserInfo final : public IFeedbackUserInfo {
public:
    std::string mail;
    std::string cloudUserId;
    int loads = 0;
    int saves = 0;

    // The comma operator counts the call first and then returns true, so loading never fails here.
    bool Load() override { return ++loads, true; }
    bool Save() override { return ++saves, true; }
    std::string userMail() const override { return mail; }
    void SetUserMail(std::string value) override { mail = std::move(value); }
    std::string userId() const override { return cloudUserId; }
};

class FakeInternet final : public Halvo::Core::IInternetCheck {
public:
    // Read at the time of the check, so a test can go offline or online between two clicks.
    bool online = true;
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(online); }
};

class FakeAnalytics final : public Halvo::Users::UserSaves::IAnalyticsUserIds {
public:
    std::vector<std::string> asked;
    Engine::Task<std::string> RequestUserIdByAdapter(std::string_view adapterName) override {
        // The name arrives as a view, so an owned string is stored for reading after the call.
        asked.emplace_back(adapterName);
        // The same id for every adapter; it comes back as the first half of the user id, as in
        // "metrica-7;gp:42".
        return Engine::Task<std::string>::FromResult("metrica-7");
    }
};

// Records each message with whether the form was showing under it; the player closes it at once.
class FakeDialog final : public IMessageDialog {
public:
    // Must be set before a message is shown, since calling an empty std::function throws. The
    // fixture points it at its own form, and the template test replaces it.
    std::function<bool()> formShown;
    // The text of each message, with true if the form was visible at that moment.
    std::vector<std::pair<std::string, bool>> shown;
    Engine::Task<> ShowDialog(const DialogMessage& message) override {
        shown.emplace_back(message.text, formShown());
        return Engine::Task<>::CompletedTask();
    }
    // Drops the visibility flag, for tests that care just about which messages came.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& [text, form] : shown)
            out.push_back(text);
        return out;
    }
};

// A sender that records what it was given; its answer can be held back.
class RecordingSender final : public FeedbackConfigBase {
public:
    // Refused finishes with false and Throws raises an exception; the window is expected to show
    // the same failure message for both.
    enum class Answer { Delivered, Refused, Throws };
    Answer answer = Answer::Delivered;
    // When set, Send waits for this source and returns its result, and answer is not looked at.
    // When empty, Send finishes by itself.
    std::optional<Engine::TaskCompletionSource<bool>> held;
    std::vector<FeedbackArgs> received;

    Engine::Task<bool> Send(FeedbackArgs args) override {
        // Recorded before anything else, so a send that is held, refused or throws still counts as
        // one.
        received.push_back(args);
        if (held)
            co_return co_await held->Task();
        if (answer == Answer::Throws)
            throw std::runtime_error("sender broke");
        co_return answer == Answer::Delivered;
    }
};

// Counts the pop-ups that are open. The count goes up at the notification and down when the
// returned handle runs its callback, so 0 at the end of a test shows that the handle was released.
// The callback captures this, so the bus has to outlive its handles.
class FakePopUpBus final : public Engine::Component, public IChildPopUpBus {
public:
    int open = 0;
    std::unique_ptr<Halvo::Core::IDisposable> NotifyChildPopUp() override {
        ++open;
        return std::make_unique<Halvo::Core::DisposableCallback>([this] { --open; });
    }
};

// Builds the form by hand and connects it to the fakes. The tests keep their own pointers to the
// fakes, and so can change an answer after the window has been configured.
class FeedBackWindowTest : public testing::Test {
protected:
    FeedBackWindowTest() {
        // The default storage is shared by the whole process. The old one is kept here and put
        // back by the destructor, or later tests would run on this dummy.
        _previousStorage = Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(
            std::make_shared<Halvo::Users::Storage::DummyStorage>());
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Halvo::Users::CryptHelper::Configure(Halvo::Users::CryptKeysConfig{}));
        // The sending status is the one term with a translation: the tests expect "Sending..." for
        // it, but bare keys such as "Support/Success" for the dialogs.
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            R"({"languages": ["English"], "terms": {"Support/Sending": ["Sending..."]}})");
        userFiles->files = {"SaveLoadData"};
        // The three numbers come back joined as "2.5.318" in the version name of a sent message.
        buildInfo.major = 2;
        buildInfo.minor = 5;
        buildInfo.internalBuildIndex = 318;
        // form is still null here. The lambda captures this and reads the member when it is
        // called, by which time the form exists.
        dialog->formShown = [this] { return form->activeSelf(); };

        SceneObject* root = SceneObject::Create("Support");
        // The window sits on the root and the form is its child, so hiding the form does not
        // deactivate the window's own object.
        window = root->AddComponent<FeedBackWindow>();
        form = SceneObject::Create("Form", root);
        // Starts hidden, so that Open() can tell that ShowDialog() brought it up.
        form->SetActive(false);
        email = SceneObject::Create("Email", form)->AddComponent<Engine::UI::InputField>();
        body = SceneObject::Create("Body", form)->AddComponent<Engine::UI::InputField>();
        status = SceneObject::Create("Status", form)->AddComponent<Engine::UI::Text>();
        status->sceneObject().SetActive(false);
        mailMarker = SceneObject::Create("MailMarker", form);
        messageMarker = SceneObject::Create("MessageMarker", form);
        sendButton = SceneObject::Create("Send", form)->AddComponent<Engine::UI::Button>();
        closeButton = SceneObject::Create("Close", form)->AddComponent<Engine::UI::Button>();

        FeedBackWindow::Config config;
        config.email = email;
        config.body = body;
        config.statusText = status;
        config.validateMail = mailMarker;
        config.validateMessage = messageMarker;
        config.sendButton = sendButton;
        config.closeButton = closeButton;
        config.form = form;
        // A plain pointer to the fixture's member: a test changes answer or held on sender and the
        // window's next send follows it.
        config.feedbackConfig = &sender;
        config.messageNoInternet = {"Support/Title", "Support/NoInternet"};
        config.messageSuccess = {"Support/Title", "Support/Success"};
        config.messageFail = {"Support/Title", "Support/Fail"};
        config.sendingStatus = "Support/Sending";
        window->Configure(std::move(config), {userFiles, buildInfo, userInfo, internet, analytics, dialog});
    }
    ~FeedBackWindowTest() override {
        // Undoes the two process-wide changes of the constructor. This body runs before the
        // members are destroyed, so the world still exists here.
        Engine::Localization::LocalizationManager::ResetForTests();
        Halvo::Users::Storage::HalvoStorage::ExchangeDefaultStorage(_previousStorage);
    }

    // The form has to be visible as soon as ShowDialog() returns, without a tick. The returned
    // task stays pending until the form ends, so tests keep it to see whether the dialog is over.
    Engine::Task<> Open() {
        Engine::Task<> dialogTask = window->ShowDialog();
        EXPECT_TRUE(form->activeSelf());
        return dialogTask;
    }
    // Call it after Open(), because opening replaces the mail with the stored one and empties the
    // message.
    void Fill(const std::string& mail, const std::string& message) {
        email->SetText(mail);
        body->SetText(message);
    }
    // The tick runs the work the click has started. If the ASSERT fails, it leaves just this
    // helper: the tick is skipped, but the calling test goes on.
    void ClickSend() {
        ASSERT_TRUE(sendButton->Click());
        world.Tick();
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // constructor body creates its scene objects with the world already in place.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot dataRoot;
    std::shared_ptr<Halvo::Users::UserFilesConfig> userFiles = std::make_shared<Halvo::Users::UserFilesConfig>();
    Halvo::Core::App::BuildInfo buildInfo;
    std::shared_ptr<FakeUserInfo> userInfo = std::make_shared<FakeUserInfo>();
    std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeDialog> dialog = std::make_shared<FakeDialog>();
    RecordingSender sender;

    // The fixture does not delete these objects. A test that destroys one must not use its pointer
    // afterwards.
    FeedBackWindow* window = nullptr;
    SceneObject* form = nullptr;
    Engine::UI::InputField* email = nullptr;
    Engine::UI::InputField* body = nullptr;
    Engine::UI::Text* status = nullptr;
    SceneObject* mailMarker = nullptr;
    SceneObject* messageMarker = nullptr;
    Engine::UI::Button* sendButton = nullptr;
    Engine::UI::Button* closeButton = nullptr;

private:
    std::shared_ptr<Halvo::Users::Storage::IStorage> _previousStorage;
};

TEST_F(FeedBackWindowTest, OpensWithTheStoredMailAndAnEmptyMessage) {
    // Checked before the form is opened, so this one load belongs to the setup. The mail set on
    // the next line is therefore picked up at opening, not at loading.
    EXPECT_EQ(userInfo->loads, 1);
    userInfo->mail = "stored@example.net";
    // Leaves a text and a visible marker behind, as an earlier use of the form might, to show that
    // opening clears both.
    body->SetText("left over");
    mailMarker->SetActive(true);
    Engine::Task<> dialogTask = Open();
    EXPECT_EQ(email->text(), "stored@example.net");
    EXPECT_EQ(body->text(), "");
    EXPECT_FALSE(mailMarker->activeSelf());
    EXPECT_FALSE(messageMarker->activeSelf());
    EXPECT_FALSE(dialogTask.IsCompleted());

    // Closing finishes the dialog's task within the click; no tick is needed.
    ASSERT_TRUE(closeButton->Click());
    EXPECT_TRUE(dialogTask.IsCompletedSuccessfully());
    EXPECT_FALSE(form->activeSelf());
}

TEST_F(FeedBackWindowTest, ValidationShowsWhatIsMissingAndSendsNothing) {
    // The table sets how lenient the check is: "@" alone passes as a mail and "x" as a message,
    // while "player.example.net" fails for want of an @.
    struct Case {
        const char* mail;
        const char* message;
        bool mailValid;
        bool messageValid;
    } cases[] = {
        {"@", "hi", true, true},
        {"player@example.net", "x", true, true},
        {"player.example.net", "hello", false, true},
        {"", "hello", false, true},
        {"player@example.net", "", true, false},
        {"nobody", "", false, false},
    };
    Engine::Task<> dialogTask = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mail) + " / " + c.message);
        Fill(c.mail, c.message);
        EXPECT_EQ(window->Validate(), c.mailValid && c.messageValid);
        // A marker shows when its field is invalid, and has to go off again too: the case with an
        // empty mail turns the mail marker on, and the next one, with a good mail, must hide it.
        EXPECT_EQ(mailMarker->activeSelf(), !c.mailValid);
        EXPECT_EQ(messageMarker->activeSelf(), !c.messageValid);
        // A valid form is not sent here, since a delivery would end the form that the remaining
        // cases still use.
        if (c.mailValid && c.messageValid)
            continue;
        ClickSend();
        EXPECT_TRUE(form->activeSelf());
        EXPECT_TRUE(sender.received.empty());
        EXPECT_TRUE(dialog->shown.empty());
    }
}

TEST_F(FeedBackWindowTest, DeliveredMessageEndsTheFormAndKeepsTheMail) {
    userInfo->cloudUserId = "gp:42";
    Engine::Task<> dialogTask = Open();
    Fill("player@example.net", "Game freezes after the second boss\nevery time");
    ClickSend();

    ASSERT_EQ(sender.received.size(), 1u);
    const FeedbackArgs& args = sender.received[0];
    EXPECT_EQ(args.mail(), "player@example.net");
    // The message has 45 characters, newline included, so it fits the 50 of a subject and is not
    // cut.
    EXPECT_EQ(args.subject(), "Game freezes after the second boss\nevery time");
    EXPECT_EQ(args.body(), "Game freezes after the second boss\nevery time");
    EXPECT_EQ(args.fullVersionName(), "2.5.318");
    // The analytics id, a semicolon and the cloud user id, in this order.
    EXPECT_EQ(args.userId(), "metrica-7;gp:42");
    EXPECT_THAT(args.attachment().dumpName, testing::EndsWith(".dump"));
    EXPECT_FALSE(args.attachment().dumpFile.empty());
    // The fixture's config names no adapter, so this is the window's default; the template test
    // sets another.
    EXPECT_EQ(analytics->asked, std::vector<std::string>{"AppMetrica"});

    // The false says that the form was already hidden when the success message appeared.
    EXPECT_EQ(dialog->shown, (std::vector<std::pair<std::string, bool>>{{"Support/Success", false}}));
    EXPECT_TRUE(dialogTask.IsCompletedSuccessfully());
    EXPECT_FALSE(form->activeSelf());
    EXPECT_EQ(userInfo->mail, "player@example.net");
    EXPECT_EQ(userInfo->saves, 1);

    // The mail typed before went into the user info on delivery, and opening again reads it from
    // there.
    Engine::Task<> again = Open();
    EXPECT_EQ(email->text(), "player@example.net");
}

TEST_F(FeedBackWindowTest, SubjectIsTheFirstFiftyCharacters) {
    // Covers both sides of the limit: 120 characters are cut to 50, while exactly 50 and fewer
    // stay whole.
    struct Case {
        std::string message;
        std::string subject;
    } cases[] = {
        {std::string(120, 'a'), std::string(50, 'a')},
        {"ten chars!", "ten chars!"},
        {std::string(50, 'b'), std::string(50, 'b')},
    };
    for (const Case& c : cases) {
        // Opened anew for every case, because the delivery in the previous one ended the form.
        Engine::Task<> dialogTask = Open();
        Fill("p@x", c.message);
        ClickSend();
        // Has to stop the test when nothing arrived, as back() on an empty vector is undefined.
        ASSERT_FALSE(sender.received.empty());
        EXPECT_EQ(sender.received.back().subject(), c.subject);
        // The cut applies to the subject alone; the body keeps all 120 characters.
        EXPECT_EQ(sender.received.back().body(), c.message);
    }
}

TEST_F(FeedBackWindowTest, SignedOutPlayerSendsAnIdEndingInTheSeparator) {
    Engine::Task<> dialogTask = Open();
    Fill("p@x", "hello");
    ClickSend();
    ASSERT_EQ(sender.received.size(), 1u);
    // The cloud user id is empty here, yet the separator stays, so the id still splits into two
    // parts.
    EXPECT_EQ(sender.received[0].userId(), "metrica-7;");
}

TEST_F(FeedBackWindowTest, FailuresReturnToTheFormWithTheTextsKept) {
    // Offline expects 0 sends, so connectivity has to be checked before the sender is called. The
    // other two cases reach the sender once and differ in how it fails.
    struct Case {
        const char* name;
        bool online;
        RecordingSender::Answer answer;
        const char* message;
        std::size_t sends;
    } cases[] = {
        {"no internet", false, RecordingSender::Answer::Delivered, "Support/NoInternet", 0},
        {"sender refused", true, RecordingSender::Answer::Refused, "Support/Fail", 1},
        {"sender threw", true, RecordingSender::Answer::Throws, "Support/Fail", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        internet->online = c.online;
        sender.answer = c.answer;
        // The recordings are cleared for each case, so the counts below belong to this case alone.
        sender.received.clear();
        dialog->shown.clear();
        Runtime::LogCapture log;
        Engine::Task<> dialogTask = Open();
        Fill("player@example.net", "it broke");
        ClickSend();

        EXPECT_EQ(sender.received.size(), c.sends);
        // The form is hidden while the message shows, hence the false, and visible again once the
        // message closes.
        EXPECT_EQ(dialog->shown, (std::vector<std::pair<std::string, bool>>{{c.message, false}}));
        EXPECT_TRUE(form->activeSelf());
        EXPECT_EQ(email->text(), "player@example.net");
        EXPECT_EQ(body->text(), "it broke");
        // A failure does not end the dialog: the task stays pending so that the player can try
        // again with the same texts.
        EXPECT_FALSE(dialogTask.IsCompleted());
        EXPECT_FALSE(status->sceneObject().activeSelf());
    }
}

TEST_F(FeedBackWindowTest, StatusTextShowsWhileSending) {
    // Has to be set before the click, as Send looks at it when it is called. The send then stops
    // halfway, where the status can be observed.
    sender.held.emplace();
    Engine::Task<> dialogTask = Open();
    Fill("p@x", "hello");
    ClickSend();

    EXPECT_FALSE(form->activeSelf()) << "hidden while sending, so no second send starts";
    EXPECT_TRUE(status->sceneObject().activeSelf());
    EXPECT_EQ(status->text(), "Sending...");

    // The result resumes the waiting send at once, so the checks below follow without a tick.
    sender.held->SetResult(true);
    EXPECT_FALSE(status->sceneObject().activeSelf());
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(dialog->texts(), std::vector<std::string>{"Support/Success"});
    EXPECT_TRUE(dialogTask.IsCompletedSuccessfully());
}

// Adds a controller with its own button to the window fixture. The base constructor runs first, so
// window is ready when the controller is configured.
class FeedbackControllerTest : public FeedBackWindowTest {
protected:
    FeedbackControllerTest() {
        SceneObject* settings = SceneObject::Create("Settings");
        controller = settings->AddComponent<FeedbackController>();
        openButton = SceneObject::Create("Feedback", settings)->AddComponent<Engine::UI::Button>();
        controller->Configure(openButton, window, bus);
    }

    // The member initialiser runs after the base fixture has built its world and before the
    // constructor body, which passes bus to Configure.
    FakePopUpBus* bus = SceneObject::Create("PopUpBus")->AddComponent<FakePopUpBus>();
    FeedbackController* controller = nullptr;
    Engine::UI::Button* openButton = nullptr;
};

TEST_F(FeedbackControllerTest, TheFormIsAChildPopUpUntilItEnds) {
    ASSERT_TRUE(openButton->Click());
    EXPECT_TRUE(form->activeSelf());
    // One click opens the form and notifies the bus once; the count returns to 0 when the form
    // ends.
    EXPECT_EQ(bus->open, 1);

    ASSERT_TRUE(closeButton->Click());
    EXPECT_FALSE(form->activeSelf());
    EXPECT_EQ(bus->open, 0);
}

TEST_F(FeedbackControllerTest, DestroyedFormStillClosesThePopUp) {
    ASSERT_TRUE(openButton->Click());
    ASSERT_EQ(bus->open, 1);
    // No button ends the dialog here, so the pop-up handle has to be released by the destruction
    // itself, before any tick. window must not be used after this line.
    Engine::Object::DestroyImmediate(&window->sceneObject());
    EXPECT_EQ(bus->open, 0);
}

} // namespace

TEST_F(FeedBackWindowTest, ATemplateFormOpensFromItsButtonShowsItsMessagesAndCloses) {
    // The template names its components by strings such as "FeedBackWindow" and "InputField", so
    // the types are registered before it is read.
    RegisterTypes();
    Engine::UI::RegisterTypes();
    // A ref points to an id elsewhere in the template, also one that comes later: 11 is the window
    // component and 12 the form object. The template gives neither a sender nor markers.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Settings", "components": [
        {"type": "FeedbackController", "fields": {"_feedBackButton": {"ref": 2}, "_feedBackWindow": {"ref": 11}}}],
      "children": [
        {"name": "Open", "id": 1, "components": [{"type": "Button", "id": 2}]},
        {"name": "Support", "id": 10, "components": [{"type": "FeedBackWindow", "id": 11, "fields": {
            "_email": {"ref": 14}, "_body": {"ref": 16}, "_statusText": {"ref": 18}, "_sendButton": {"ref": 20},
            "_closeButton": {"ref": 22}, "_form": {"ref": 12}, "_adapterName": "Metrica",
            "_messageNoInternet": {"title": "Support/Title", "text": "Support/Offline"},
            "_sendingStatus": "Support/Sending"}}],
          "children": [{"name": "Form", "id": 12, "active": false, "children": [
            {"name": "Email", "id": 13, "components": [{"type": "InputField", "id": 14}]},
            {"name": "Body", "id": 15, "components": [{"type": "InputField", "id": 16}]},
            {"name": "Status", "id": 17, "active": false, "components": [{"type": "Text", "id": 18}]},
            {"name": "Send", "id": 19, "components": [{"type": "Button", "id": 20}]},
            {"name": "Close", "id": 21, "components": [{"type": "Button", "id": 22}]}]}]}]}]})",
                                       "Settings.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    // Reading gives a template; this call makes the live objects that the test works on.
    SceneObject* settings = Engine::Object::Instantiate(proto.get());
    ASSERT_NE(settings, nullptr);
    // Paths are relative to Settings and leave its name out. The object has to exist, because the
    // result is dereferenced at once.
    auto find = [&](const char* path) { return &settings->transform().Find(path)->sceneObject(); };
    auto* bus = SceneObject::Create("PopUpBus")->AddComponent<FakePopUpBus>();
    // The bus is not part of the template, so it is set by hand before the form is opened.
    settings->GetComponent<FeedbackController>()->SetChildPopUpBus(bus);
    auto* placed = find("Support")->GetComponent<FeedBackWindow>();
    // Passes the services alone; the fields, such as the messages and the adapter name, stay as
    // the template set them.
    placed->Configure({userFiles, buildInfo, userInfo, internet, analytics, dialog});
    // The fixture's lambda watches its own form, not this one. The replacement refers to locals of
    // this test, so no message may be shown after the test ends.
    dialog->formShown = [&] { return find("Support/Form")->activeSelf(); };

    ASSERT_TRUE(find("Open")->GetComponent<Engine::UI::Button>()->Click());
    world.Tick();
    EXPECT_TRUE(find("Support/Form")->activeSelf());
    EXPECT_EQ(bus->open, 1);

    find("Support/Form/Email")->GetComponent<Engine::UI::InputField>()->SetText("player@example.net");
    find("Support/Form/Body")->GetComponent<Engine::UI::InputField>()->SetText("Stuck on level 3");
    internet->online = false;
    ASSERT_TRUE(find("Support/Form/Send")->GetComponent<Engine::UI::Button>()->Click());
    world.Tick();
    // The text comes from the template's _messageNoInternet, which shows that the nested title and
    // text were read.
    EXPECT_THAT(dialog->shown, testing::ElementsAre(std::pair<std::string, bool>("Support/Offline", false)));
    EXPECT_TRUE(find("Support/Form")->activeSelf());

    internet->online = true;
    sender.held.emplace();
    // The template has no sender, so it is put in before the second attempt; the offline one ended
    // before it was needed.
    placed->feedbackConfig = &sender;
    ASSERT_TRUE(find("Support/Form/Send")->GetComponent<Engine::UI::Button>()->Click());
    world.Tick();
    EXPECT_EQ(find("Support/Form/Status")->GetComponent<Engine::UI::Text>()->text(), "Sending...");
    // One entry after two clicks: the offline attempt stopped before it asked for the analytics
    // id.
    EXPECT_THAT(analytics->asked, testing::ElementsAre("Metrica"));
    // False means a refusal, which does not end the dialog; the click on Close below does, and
    // brings the bus back to 0.
    sender.held->TrySetResult(false);
    world.Tick();

    ASSERT_TRUE(find("Support/Form/Close")->GetComponent<Engine::UI::Button>()->Click());
    world.Tick();
    EXPECT_FALSE(find("Support/Form")->activeSelf());
    EXPECT_EQ(bus->open, 0);
}

namespace {

// The scene's message window: records the texts it shows and closes at once.
class SceneMessage final : public Engine::Component, public IMessageDialog {
public:
    std::vector<std::string> shown;
    Engine::Task<> ShowDialog(const DialogMessage& message) override {
        shown.push_back(message.text);
        return Engine::Task<>::CompletedTask();
    }
};

} // namespace

// The services may come without a dialog; the window then shows its messages through the component
// its _messageWindow field refers to.
TEST_F(FeedBackWindowTest, TheScenesMessageWindowServesWhenTheServicesGiveNone) {
    RegisterTypes();
    // A type of this test, registered under the name the template uses, and before the template is
    // read.
    Engine::ComponentRegistry::Register<SceneMessage>("SceneMessage");
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Support", "components": [
        {"type": "FeedBackWindow", "fields": {"_messageWindow": {"ref": 2}}}],
      "children": [{"name": "Message", "components": [{"type": "SceneMessage", "id": 2}]}]}]})",
                                       "Support.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    SceneObject* support = Engine::Object::Instantiate(proto.get());
    ASSERT_NE(support, nullptr);
    auto* placed = support->GetComponent<FeedBackWindow>();
    // The empty last entry stands for the dialog. The fixture's own dialog is left out on purpose,
    // so that the final check can show it was not used.
    placed->Configure({userFiles, buildInfo, userInfo, internet, analytics, {}});
    auto* scene = support->transform().Find("Message")->sceneObject().GetComponent<SceneMessage>();

    // Calls Message() directly, so neither the form nor a sender is needed, and this template
    // defines neither.
    Engine::Task<> shown = placed->Message({"Support/Title", "Support/Offline"});
    world.Tick();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(scene->shown, std::vector<std::string>{"Support/Offline"});
    EXPECT_TRUE(dialog->shown.empty());
}
