/*
 * Tests how dialogs hand their answer to the code waiting on them. ShowDialog makes the dialog
 * visible and returns a promise; a button press or Close completes that promise and hides the
 * dialog. A second show or the dialog's destruction completes a waiting promise with None instead.
 * Build wraps the three dialog kinds in one set of callbacks so a single table can drive them all.
 */
#include "tests/ui/dialogs/DialogsTestSupport.h"

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/DialogYesNoClose.h"
#include "ui/dialogs/Fader.h"
#include "ui/dialogs/MessageWindow.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Object.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace DialogsTesting;
using UI::Dialogs::DialogResult;

namespace {

namespace Asyncs = Halvo::Core::Asyncs;

// A dialog of each kind, its buttons by name; a button left out of `assigned` exists but is not given to it.
struct Built {
    Engine::SceneObject* object = nullptr;
    // Results are reduced to int so that dialogs with different result types fit one signature.
    // The callbacks hold a plain pointer to the dialog and must not be called after the object is
    // destroyed.
    std::function<Asyncs::Promise<int>()> show;
    std::function<bool()> pending;
    std::map<std::string, Engine::UI::Button*> buttons;
};

// The promise is taken by value so that the coroutine frame owns it while suspended; a reference
// to the caller's temporary would dangle.
Asyncs::Promise<int> AsInt(Asyncs::Promise<DialogResult> shown) {
    co_return static_cast<int>(co_await std::move(shown));
}

Built Build(const std::string& kind, const std::vector<std::string>& assigned) {
    Built built;
    built.object = DialogObject(kind);
    // Makes and records the button either way, but returns null when it isn't in the assigned
    // list. A test can then press a button the dialog was never given. Buttons are kept by name,
    // so the order in which the arguments below are evaluated doesn't matter.
    auto button = [&](const std::string& name) -> Engine::UI::Button* {
        auto* made = AddButton(built.object, name);
        built.buttons[name] = made;
        return std::find(assigned.begin(), assigned.end(), name) != assigned.end() ? made : nullptr;
    };
    if (kind == "OkClose") {
        auto* dialog = built.object->AddComponent<UI::Dialogs::DialogOkClose>();
        dialog->SetButtons(button("close"), button("ok"));
        built.show = [dialog] { return AsInt(dialog->ShowDialog()); };
        built.pending = [dialog] { return dialog->isPending(); };
    } else if (kind == "YesNoClose") {
        auto* dialog = built.object->AddComponent<UI::Dialogs::DialogYesNoClose>();
        dialog->SetButtons(button("close"), button("yes"), button("no"));
        built.show = [dialog] { return AsInt(dialog->ShowDialog()); };
        built.pending = [dialog] { return dialog->isPending(); };
    } else {
        // Any kind other than the two above ends up here, a misspelt one included.
        auto* dialog = built.object->AddComponent<UI::Dialogs::MessageWindow>();
        dialog->SetCloseButton(button("close"));
        built.show = [dialog] { return dialog->ShowDialog(); };
        built.pending = [dialog] { return dialog->isPending(); };
    }
    // Activation comes last, so whatever the dialog does on becoming active finds its buttons
    // already set.
    built.object->SetActive(true);
    return built;
}

struct ResultCase {
    std::string kind;
    std::vector<std::string> assigned;
    std::string pressed;
    std::optional<int> result; // none: the press ends nothing
};

class BaseDialogTest : public ::testing::Test {
protected:
    Halvo::Testing::Scenario scenario;
};

} // namespace

TEST_F(BaseDialogTest, EachButtonAnswersItsResultAndHidesTheDialog) {
    const int none = static_cast<int>(DialogResult::None);
    const int ok = static_cast<int>(DialogResult::Ok);
    const int cancel = static_cast<int>(DialogResult::Cancel);
    const std::vector<ResultCase> cases{
        {"OkClose", {"ok", "close"}, "ok", ok},
        {"OkClose", {"ok", "close"}, "close", none},
        {"YesNoClose", {"yes", "no", "close"}, "yes", ok},
        {"YesNoClose", {"yes", "no", "close"}, "no", cancel},
        {"YesNoClose", {"yes", "no", "close"}, "close", none},
        {"YesNoClose", {"yes", "close"}, "no", std::nullopt}, // no button assigned: it can't answer Cancel
        {"YesNoClose", {"yes", "close"}, "close", none},
        {"YesNoClose", {}, "yes", std::nullopt},
        {"Message", {"close"}, "close", 0},
    };
    // For {"YesNoClose", {"yes", "close"}, "no"} the button exists but isn't wired: the press
    // leaves the promise unanswered, so the expected result is empty and the dialog must still be
    // visible and pending. The other rows with a result expect the opposite on both counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " pressing " + c.pressed);
        Built built = Build(c.kind, c.assigned);
        EXPECT_FALSE(IsVisible(built.object));
        const auto shown = built.show();
        EXPECT_TRUE(IsVisible(built.object));
        built.buttons.at(c.pressed)->onClick().Invoke();
        EXPECT_EQ(ResultOf(shown), c.result);
        EXPECT_EQ(IsVisible(built.object), !c.result.has_value());
        EXPECT_EQ(built.pending(), !c.result.has_value());
    }
}

TEST_F(BaseDialogTest, ASecondShowFirstAnswersTheWaitingCallerWithNoneAndItsFadeEnds) {
    auto* faderObject = DialogObject("Fader");
    auto* fader = faderObject->AddComponent<UI::Dialogs::Fader>();
    fader->SetVisibleAnimator(faderObject->GetComponent<Halvo::Core::VisibleAnimator>());
    faderObject->SetActive(true);
    Built built = Build("YesNoClose", {"yes", "no", "close"});
    auto* dialog = built.object->GetComponent<UI::Dialogs::DialogYesNoClose>();

    // A caller that keeps the screen faded while it waits for the answer.
    std::vector<DialogResult> answers;
    auto ask = [&]() -> Asyncs::Promise<> {
        // The scope lives in the coroutine frame, so the fade lasts until the coroutine finishes,
        // after the answer is stored. The lambda captures by reference and must itself outlive the
        // coroutine, which is why it is a named local and not called in place.
        auto scope = fader->Fade();
        answers.push_back(co_await dialog->ShowDialog());
    };
    const auto asking = ask();
    ASSERT_TRUE(fader->isLocked());
    // The first caller is resumed inside this call: its None is stored and its fade scope closed
    // before ShowDialog returns, as the checks below run with no frame in between.
    const auto second = dialog->ShowDialog();
    EXPECT_EQ(answers, std::vector<DialogResult>{DialogResult::None});
    EXPECT_FALSE(fader->isLocked()) << "the earlier caller's scope closed";
    EXPECT_FALSE(IsVisible(faderObject));
    EXPECT_TRUE(IsVisible(built.object)) << "the second show keeps the dialog up";
    EXPECT_FALSE(ResultOf(second).has_value());

    built.buttons.at("no")->onClick().Invoke();
    EXPECT_EQ(ResultOf(second), DialogResult::Cancel);
    EXPECT_EQ(answers.size(), 1u) << "the answer goes to the second caller only";
}

TEST_F(BaseDialogTest, ACloseWithoutAShowOnlyHidesAndADestroyedDialogAnswersNone) {
    Built built = Build("OkClose", {"ok", "close"});
    auto* dialog = built.object->GetComponent<UI::Dialogs::DialogOkClose>();
    // Shown through the animator, not ShowDialog, so no caller is waiting and Close has no promise
    // to complete.
    built.object->GetComponent<Halvo::Core::VisibleAnimator>()->SetVisible(true);
    dialog->Close(DialogResult::Ok);
    EXPECT_FALSE(IsVisible(built.object));
    EXPECT_FALSE(dialog->isPending());

    const auto shown = dialog->ShowDialog();
    // The promise is held outside the dialog and outlives it. Destruction has to answer it, or a
    // caller awaiting the dialog would never resume.
    Engine::Object::DestroyImmediate(built.object);
    EXPECT_EQ(ResultOf(shown), DialogResult::None);
}

namespace {

// A dialog with an argument: records what it saw of its own visibility when OnShow ran.
class NamedDialog final : public UI::Dialogs::BaseDialog<std::string, int> {
public:
    std::string shownName;
    // Empty until OnShow runs, so the later comparison with false also fails if OnShow was never
    // called.
    std::optional<bool> visibleAtOnShow;

protected:
    void OnShow(const std::string& name) override {
        shownName = name;
        visibleAtOnShow = visibleAnimator()->isVisible();
    }
};

} // namespace

TEST_F(BaseDialogTest, TheArgumentFormCallsOnShowBeforeTheDialogShows) {
    auto* object = DialogObject("Named");
    auto* dialog = object->AddComponent<NamedDialog>();
    object->SetActive(true);
    const auto shown = dialog->ShowDialog("Ilya");
    EXPECT_EQ(dialog->shownName, "Ilya");
    EXPECT_EQ(dialog->visibleAtOnShow, false);
    EXPECT_TRUE(IsVisible(object));
    // With int as the result type, Close passes the number through unchanged; it isn't limited to
    // the DialogResult values.
    dialog->Close(7);
    EXPECT_EQ(ResultOf(shown), 7);
}
