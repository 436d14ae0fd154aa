/*
 * Drives a SimpleDialog through its open calls, its awaited shows and its adapters, and checks
 * what a player would see and what a waiting caller would get. The fixture gives each test its own
 * scenario and dialog parts; the tests press buttons by invoking their onClick events, then read
 * the answer or the active parts. Answers taken straight from the dialog are ready as soon as the
 * press returns, while those passing through an adapter are read after a tick. Several tests open
 * the same dialog repeatedly, because what one open leaves behind for the next is part of what
 * they check.
 */
#include "tests/ui/metagame/DialogTestSupport.h"

#include "ui/metagame/SimpleDialogMessageAdapter.h"
#include "ui/metagame/SimpleDialogYesNoAdapter.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/engine/Time.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using DialogTest::DialogParts;
using DialogTest::IsDone;
using DialogTest::ResultOf;
using UI::Metagame::Windows::MainWindow::DialogResult;
using UI::Metagame::Windows::MainWindow::SimpleDialog;
using UI::Metagame::Windows::MainWindow::SimpleDialogVisualState;

namespace {

class SimpleDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the scenario exists before the parts, and the
    // parts before the pointer taken from them.
    Halvo::Testing::Scenario scenario;
    DialogParts parts;
    SimpleDialog* dialog = parts.dialog;

    // Which parts show, in the order top, body, buttons, background, close, bodyClose.
    std::string Layout() const {
        // One digit is added per part, so "011100" means body, buttons and background are on while
        // top, close and bodyClose are off. activeSelf reads the object's own flag, whatever its
        // parents do.
        std::string shown;
        for (auto* object : {parts.top, parts.body, parts.buttons, parts.background, &parts.close->sceneObject(),
                             &parts.bodyClose->sceneObject()})
            shown += object->activeSelf() ? '1' : '0';
        return shown;
    }
};

struct LayoutCase {
    std::string name;
    std::function<void(SimpleDialog&)> open;
    std::string shown;
};

} // namespace

TEST_F(SimpleDialogTest, EachOpenFormShowsItsLayoutAndKeepsTheBackgroundWhereTheLayoutSaysKept) {
    using D = SimpleDialog;
    // The rows share one dialog and their order matters. OpenOnlyText leaves the background alone:
    // after the "text" row it gives "010100", and after "ok only", which turns the background off,
    // the same call gives "010000". Moving a row can therefore change the expected layout of the
    // next one.
    const std::vector<LayoutCase> cases{
        {"title, text and ok", [](D& d) { d.Open("t", "x", [] {}); }, "111100"},
        {"title and text", [](D& d) { d.Open("t", "x"); }, "110110"}, // background kept from the row before
        {"text and ok", [](D& d) { d.Open("x", [] {}); }, "011100"},
        {"text", [](D& d) { d.Open(std::string("x")); }, "010101"},
        {"only text", [](D& d) { d.OpenOnlyText("x"); }, "010100"},
        {"ok only", [](D& d) { d.OpenWithOkButtonOnly("t", "x", [] {}); }, "111000"},
        {"only text after ok only", [](D& d) { d.OpenOnlyText("x"); }, "010000"},
        {"awaited", [](D& d) { d.ShowDialog("x", false); }, "011100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*dialog);
        EXPECT_EQ(Layout(), c.shown);
        EXPECT_TRUE(dialog->IsOpenedSelf());
    }
}

TEST_F(SimpleDialogTest, AnAwaitedDialogAnswersWithTheFirstButtonAndClosesItself) {
    struct Press {
        std::string name;
        Engine::UI::Button* button;
        DialogResult result;
    };
    // The close button answers None, not Cancel, so a caller can tell a dismissal from a refusal.
    // Reusing the dialog for all three presses also shows that an answered wait leaves it ready
    // for the next.
    for (const auto& press :
         {Press{"ok", parts.ok, DialogResult::Ok}, Press{"cancel", parts.cancel, DialogResult::Cancel},
          Press{"close", parts.close, DialogResult::None}}) {
        SCOPED_TRACE(press.name);
        auto answer = dialog->ShowDialog("question", false);
        EXPECT_FALSE(IsDone(answer));
        EXPECT_EQ(parts.text->term(), "question");
        // No tick follows: the answer and the closing must both happen inside the press.
        press.button->onClick().Invoke();
        EXPECT_EQ(ResultOf(answer), press.result);
        EXPECT_FALSE(dialog->IsOpenedSelf());
        parts.ok->onClick().Invoke(); // a second press changes nothing
        EXPECT_EQ(ResultOf(answer), press.result);
    }
    // Counted after three waits, so a listener that a wait failed to remove would show up here as
    // a larger number.
    EXPECT_EQ(parts.cancel->onClick().listenerCount(), 1u) << "only the dialog's own cancel listener stays";
    EXPECT_EQ(parts.close->onClick().listenerCount(), 0u);
}

TEST_F(SimpleDialogTest, ASecondShowACloseFromCodeOrTheDestructionEndTheEarlierWaitWithCancel) {
    auto first = dialog->ShowDialog("first", true);
    // The second show has to end the first wait before it opens. In the other order, the close
    // belonging to the first wait would hide the second question.
    auto second = dialog->ShowDialog("second", false);
    EXPECT_EQ(ResultOf(first), DialogResult::Cancel) << "replaced: the first caller is not left waiting";
    EXPECT_TRUE(dialog->IsOpenedSelf()) << "the first caller's close ran before the second show opened";
    EXPECT_EQ(parts.text->term(), "second");
    parts.ok->onClick().Invoke();
    EXPECT_EQ(ResultOf(second), DialogResult::Ok);

    auto closedByCode = dialog->ShowMessage("title", "text", true);
    // The wait ends when the fade is requested, not when it finishes; no time passes before the
    // check.
    dialog->CloseWithFade(0.3f);
    EXPECT_TRUE(IsDone(closedByCode));

    auto replacedByPopup = dialog->ShowDialog("question", false);
    dialog->OpenOnlyText("loading");
    EXPECT_EQ(ResultOf(replacedByPopup), DialogResult::Cancel);
    EXPECT_TRUE(dialog->IsOpenedSelf()) << "the popup that replaced it stays";

    auto destroyed = dialog->ShowDialog("question", false);
    // The tick lets the destruction take effect before the answer is read.
    Engine::Object::Destroy(parts.root);
    scenario.Tick();
    EXPECT_EQ(ResultOf(destroyed), DialogResult::Cancel);
}

TEST_F(SimpleDialogTest, AnAwaitedShowClearsAnOldOkActionSoAnOldConfirmationNeverRunsAgain) {
    int purchases = 0;
    // The counter tells a kept action from a cleared one: one press raises it to 1, and it must
    // still be 1 after the later press on another question.
    dialog->Open("buy", "really?", [&] { ++purchases; });
    parts.ok->onClick().Invoke();
    EXPECT_EQ(purchases, 1);

    dialog->Open(std::string("plain text")); // leaves ok as it was
    auto answer = dialog->ShowDialog("another question", false);
    parts.ok->onClick().Invoke();
    EXPECT_EQ(ResultOf(answer), DialogResult::Ok);
    EXPECT_EQ(purchases, 1) << "the old purchase ran again";
}

// SetFinishAction replaces the bound action instead of adding to it: if both were kept, the list
// would hold "first" as well as "finish".
TEST_F(SimpleDialogTest, OkRunsTheActionOfTheLastBindingAndTextOnlyOpensKeepIt) {
    std::vector<std::string> runs;
    dialog->Open("t", "x", [&] { runs.push_back("first"); });
    dialog->Open(std::string("text only")); // Body hides the buttons but keeps the binding
    dialog->SetFinishAction([&] { runs.push_back("finish"); });
    parts.ok->onClick().Invoke();
    EXPECT_EQ(runs, (std::vector<std::string>{"finish"}));
    EXPECT_FALSE(dialog->IsOpenedSelf());
}

TEST_F(SimpleDialogTest, TheUpdateFunctionRunsUntilItAsksForNoMoreTimeOnGameTime) {
    // Each value is the delay the function asks for before its next call, and 0 stops the calls.
    // The entries 2, 2, 0 therefore give three calls, about two seconds apart.
    std::vector<float> waits{2.0f, 2.0f, 0.0f};
    std::vector<double> calls;
    dialog->Open([&] {
        calls.push_back(Engine::Time::time());
        // The call is recorded before the lookup, so the first call reads entry 0; waits needs an
        // entry for each expected call.
        const float wait = waits[calls.size() - 1];
        return wait;
    });
    EXPECT_EQ(dialog->visualState(), SimpleDialogVisualState::Body_Buttons);
    // 400 steps of 0.05 make 20 seconds, far more than the 4 needed, so an unwanted fourth call
    // would have time to appear. The 0.06 tolerance below allows for one step of lateness.
    for (int i = 0; i < 400; ++i)
        scenario.Tick(0.05);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[1] - calls[0], 2.0, 0.06);
    EXPECT_NEAR(calls[2] - calls[1], 2.0, 0.06);

    calls.clear();
    waits = {1.0f, 1.0f, 1.0f};
    dialog->Open([&] {
        calls.push_back(0);
        return waits[0];
    });
    // Ten steps make 0.5 seconds, which is inside the first 1-second wait, so only the opening
    // call has run when the fade starts. The 3 seconds that follow would bring more calls if the
    // updates survived it.
    scenario.Tick(0.05, 10);
    dialog->CloseWithFade(0.3f);
    scenario.Tick(0.05, 60);
    EXPECT_EQ(calls.size(), 1u) << "a fade-out ends the updates";
}

// The yes/no adapter turns Ok into true and Cancel into false, and can be asked again after an
// answer. The message adapter carries no answer; its task just completes when the dialog is
// closed.
TEST_F(SimpleDialogTest, TheServicesDialogsAreAnsweredThroughTheSimpleDialog) {
    UI::Metagame::Windows::MainWindow::SimpleDialogYesNoAdapter yesNo(dialog, "allow notifications?");
    auto allowed = Halvo::Core::Asyncs::TaskExtension::ToPromise(yesNo.ShowDialog());
    EXPECT_EQ(parts.text->term(), "allow notifications?");
    parts.ok->onClick().Invoke();
    scenario.Tick();
    EXPECT_EQ(ResultOf(allowed), true);

    auto refused = Halvo::Core::Asyncs::TaskExtension::ToPromise(yesNo.ShowDialog());
    parts.cancel->onClick().Invoke();
    scenario.Tick();
    EXPECT_EQ(ResultOf(refused), false);

    UI::Metagame::Windows::MainWindow::SimpleDialogMessageAdapter message(dialog);
    auto shown = Halvo::Core::Asyncs::TaskExtension::ToPromise(message.ShowDialog({"cloud_title", "cloud_text"}));
    EXPECT_EQ(parts.title->term(), "cloud_title");
    EXPECT_EQ(dialog->visualState(), SimpleDialogVisualState::Top_Body);
    // Passing a frame without a press shows that the message waits for the player and does not
    // complete by itself.
    scenario.Tick();
    EXPECT_FALSE(IsDone(shown));
    parts.close->onClick().Invoke();
    scenario.Tick();
    EXPECT_TRUE(IsDone(shown));
}
