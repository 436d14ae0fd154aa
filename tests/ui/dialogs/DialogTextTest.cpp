/*
 * Drives the text question dialog and the message window through shown, answered and closed,
 * against three terms loaded in English and Russian. The fixture builds an inactive dialog object,
 * hands the components their buttons and labels, then activates it. Each test shows a message made
 * of a title term and a text term, reads the labels, and clicks a button to complete the returned
 * promise. Language is shared state in LocalizationManager, so a test that needs Russian sets it
 * itself.
 */
#include "tests/ui/dialogs/DialogsTestSupport.h"

#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/DialogText.h"
#include "ui/dialogs/MessageTextWindow.h"
#include "ui/dialogs/MessageWindow.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DialogsTesting;
using Engine::Localization::LocalizationManager;
using UI::Dialogs::DialogMessage;
using UI::Dialogs::DialogResult;

namespace {

// The label gets a child object of its own under parent, so a title and a body can sit side by
// side in one dialog.
Engine::UI::Text* AddText(Engine::SceneObject* parent, const std::string& name) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Text>();
}

class DialogTextTest : public ::testing::Test {
protected:
    DialogTextTest() {
        // The strings of a term follow the order of "languages", so index 0 is English and index 1
        // Russian. "Download/Plain" has no {0}, which gives the tests a term that formatting must
        // leave alone.
        LocalizationManager::LoadTermsFromJson(R"({"languages": ["English", "Russian"], "terms": {
            "Download/Title": ["Download {0}", "Загрузка {0}"],
            "Download/Text": ["Download {0} MiB?", "Скачать {0} МиБ?"],
            "Download/Plain": ["Download now?", "Скачать сейчас?"]}})");
        // Buttons and labels are handed over while the object is still inactive, so the components
        // have them when SetActive(true) runs.
        dialog->SetButtons(close, ok);
        text->SetLabels(title, body);
        object->SetActive(true);
    }

    // Members are initialized from top to bottom before the constructor body and destroyed in
    // reverse. The capture and the scenario therefore exist before the first scene object is
    // created, and object must stay above the components and children made from it.
    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* object = DialogObject("Question");
    UI::Dialogs::DialogOkClose* dialog = object->AddComponent<UI::Dialogs::DialogOkClose>();
    UI::Dialogs::DialogText* text = object->AddComponent<UI::Dialogs::DialogText>();
    Engine::UI::Button* close = AddButton(object, "close");
    Engine::UI::Button* ok = AddButton(object, "ok");
    Engine::UI::Text* title = AddText(object, "title");
    Engine::UI::Text* body = AddText(object, "body");
};

struct FormatCase {
    std::string textTerm;
    std::vector<std::string> arguments;
    bool format;
    std::string body;
};

} // namespace

// The title keeps its raw {0} in both forms, while the body is filled only by ShowDialogFormat:
// with "12" the text becomes "Download 12 MiB?".
TEST_F(DialogTextTest, OnlyTheFormatFormShowsTheTextFilledAndTheTitleNeverIs) {
    const std::vector<FormatCase> cases{
        {"Download/Text", {"12"}, true, "Download 12 MiB?"},
        {"Download/Plain", {"12"}, true, "Download now?"}, // no placeholder: unchanged
        {"Download/Text", {}, false, "Download {0} MiB?"},
        {"Download/Text", {}, true, "Download {0} MiB?"}, // too few arguments: a data error, shown unformatted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textTerm + (c.format ? " formatted" : " plain"));
        const DialogMessage message("Download/Title", c.textTerm);
        const auto shown = c.format ? text->ShowDialogFormat(message, c.arguments) : text->ShowDialog(message);
        EXPECT_EQ(title->text(), "Download {0}");
        EXPECT_EQ(body->text(), c.body);
        EXPECT_TRUE(IsVisible(object));
        // The click ends this showing, so the same dialog can be shown again for the next case.
        ok->onClick().Invoke();
        // ResultOf gives nullopt for a pending promise, so this also proves that the answer is
        // there right after the click, without a tick.
        EXPECT_EQ(ResultOf(shown), DialogResult::Ok);
    }
}

TEST_F(DialogTextTest, TheQuestionInterfaceFormatsItsArgumentsAndAnswersTheButton) {
    // Called through the interface, ShowDialog takes the arguments as well and formats the text,
    // unlike the one-argument ShowDialog of the component.
    Data::IDialogText& question = *text;
    LocalizationManager::SetCurrentLanguage("Russian");
    const auto answer = question.ShowDialog({"Download/Title", "Download/Text"}, {"3"});
    EXPECT_EQ(body->text(), "Скачать 3 МиБ?");
    EXPECT_FALSE(answer.IsCompleted());
    close->onClick().Invoke();
    // The answer is read one frame after the click; closing yields None, where the ok button
    // yields Ok.
    scenario.Tick();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), DialogResult::None);
}

TEST_F(DialogTextTest, MessageTextWindowShowsTheTermsThatFollowTheLanguageAndEndsOnClose) {
    auto* windowObject = DialogObject("Message");
    auto* window = windowObject->AddComponent<UI::Dialogs::MessageWindow>();
    auto* closeButton = AddButton(windowObject, "close");
    window->SetCloseButton(closeButton);
    auto* messageText = windowObject->AddComponent<UI::Dialogs::MessageTextWindow>();
    // LocalizedText goes on the same object as the Text, which is why the shown string can be
    // fetched from that object further down.
    auto* titleLabel = AddText(windowObject, "title")->sceneObject().AddComponent<Engine::UI::LocalizedText>();
    auto* textLabel = AddText(windowObject, "text")->sceneObject().AddComponent<Engine::UI::LocalizedText>();
    messageText->SetLabels(titleLabel, textLabel);
    windowObject->SetActive(true);

    Halvo::Support::IMessageDialog& dialog = *messageText;
    const auto shown = dialog.ShowDialog({"Download/Title", "Download/Plain"});
    // The check after the language switch reads through this same reference, so text() has to
    // return the label's own string and not a copy.
    const auto& shownText = textLabel->sceneObject().GetComponent<Engine::UI::Text>()->text();
    EXPECT_EQ(titleLabel->term(), "Download/Title");
    EXPECT_EQ(shownText, "Download now?");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(shownText, "Скачать сейчас?");
    EXPECT_TRUE(IsVisible(windowObject));
    closeButton->onClick().Invoke();
    scenario.Tick();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(IsVisible(windowObject));
}
