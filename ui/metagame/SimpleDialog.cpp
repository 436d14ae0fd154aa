/*
 * Runs one reusable dialog in two ways. The Open overloads set up texts, layout and buttons and
 * return at once, while ShowDialog hands back a promise that completes with the user's answer.
 * Both share the same views and one completion source, so a new opening first cancels a show still
 * waiting. Close, CloseWithFade and OnDestroy cancel it too, which keeps an awaiting caller from
 * hanging.
 */
#include "ui/metagame/SimpleDialog.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <exception>
#include <utility>

namespace UI::Metagame::Windows::MainWindow {

namespace Asyncs = Halvo::Core::Asyncs;

namespace {

// Kept leaves the object as the last layout or the scene set it, whereas Off hides it.
enum class Show { On, Off, Kept };

void Apply(Engine::Transform* transform, Show show) {
    if (transform && show != Show::Kept)
        transform->sceneObject().SetActive(show == Show::On);
}

void Apply(Engine::UI::Button* button, Show show) {
    if (button && show != Show::Kept)
        button->sceneObject().SetActive(show == Show::On);
}

} // namespace

void SimpleDialog::SetGroups(Engine::Transform* topGroup, Engine::Transform* bodyGroup,
                             Engine::Transform* buttonsGroup) {
    _topGroup = topGroup;
    _bodyGroup = bodyGroup;
    _buttonsGroup = buttonsGroup;
}

void SimpleDialog::SetTexts(Engine::UI::LocalizedText* title, Engine::UI::LocalizedText* text) {
    _title = title;
    _text = text;
}

void SimpleDialog::SetButtons(Engine::UI::Button* ok, Engine::UI::Button* close, Engine::UI::Button* bodyClose,
                              Engine::UI::Button* cancel, Engine::Transform* backGroundCancelButton) {
    _ok = ok;
    _close = close;
    _bodyClose = bodyClose;
    _cancel = cancel;
    _backGroundCancelButton = backGroundCancelButton;
}

void SimpleDialog::Init() {
    BaseWindow::Init();
    if (auto* cancel = _cancel.Get())
        cancel->onClick().AddListener([this] { CloseWithFade(_showTime); });
}

void SimpleDialog::OnDestroy() {
    // Set before the pending show is cancelled, so that a resuming ShowDialog sees it and does not
    // try to close an object being destroyed.
    _destroying = true;
    StopAllCoroutines();
    CancelPendingShow();
}

void SimpleDialog::SetVisualState(SimpleDialogVisualState state) {
    struct Row {
        Show top, body, buttons, background, close, bodyClose;
    };
    // One row per layout. Background is Kept where the buttons are hidden, so it depends on what
    // came before: going to Body from With_Ok_Button_Only it stays off, from Body_Buttons it stays
    // on.
    Row row{};
    switch (state) {
    case SimpleDialogVisualState::Top_Body_Buttons:
        row = {Show::On, Show::On, Show::On, Show::On, Show::Off, Show::Off};
        break;
    case SimpleDialogVisualState::Top_Body:
        row = {Show::On, Show::On, Show::Off, Show::Kept, Show::On, Show::Off};
        break;
    case SimpleDialogVisualState::Body_Buttons:
        row = {Show::Off, Show::On, Show::On, Show::On, Show::Off, Show::Off};
        break;
    case SimpleDialogVisualState::Body:
        row = {Show::Off, Show::On, Show::Off, Show::Kept, Show::Off, Show::On};
        break;
    case SimpleDialogVisualState::Only_Body:
        row = {Show::Off, Show::On, Show::Off, Show::Kept, Show::Off, Show::Off};
        break;
    case SimpleDialogVisualState::With_Ok_Button_Only:
        row = {Show::On, Show::On, Show::On, Show::Off, Show::Off, Show::Off};
        break;
    default:
        // An unknown state changes nothing, _visualState included.
        return;
    }
    _visualState = state;
    Apply(_topGroup.Get(), row.top);
    Apply(_bodyGroup.Get(), row.body);
    Apply(_buttonsGroup.Get(), row.buttons);
    Apply(_backGroundCancelButton.Get(), row.background);
    Apply(_close.Get(), row.close);
    Apply(_bodyClose.Get(), row.bodyClose);
}

void SimpleDialog::SetTitle(const LocalizedString& title) {
    if (auto* text = _title.Get())
        text->SetTerm(title.term, title.parameters);
}

void SimpleDialog::SetBody(const LocalizedString& text) {
    if (auto* body = _text.Get())
        body->SetTerm(text.term, text.parameters);
    // The dialog's size follows the new text once the text has been laid out.
    StartCoroutine(RebuildBodyLayout());
}

Engine::Routine SimpleDialog::RebuildBodyLayout() {
    co_await Engine::NextFrame{};
    if (auto* body = _bodyGroup.Get())
        if (auto* rect = body->GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SimpleDialog::BindOk(Action okAction) {
    auto* ok = _ok.Get();
    if (!ok)
        return;
    // Cleared first, or the action of an earlier opening would run along with this one. An empty
    // action is allowed; ok then just closes the dialog.
    ok->onClick().RemoveAllListeners();
    ok->onClick().AddListener([this, okAction = std::move(okAction)] {
        if (okAction)
            okAction();
        CloseWithFade(_showTime);
    });
}

void SimpleDialog::Open(const LocalizedString& title, const LocalizedString& text) {
    // Cancelled before anything is changed: the waiting caller may resume at once and close the
    // dialog, which would undo this opening if it came later.
    CancelPendingShow();
    SetTitle(title);
    SetBody(text);
    SetVisualState(SimpleDialogVisualState::Top_Body);
    OpenWithFade(_showTime);
}

void SimpleDialog::Open(const LocalizedString& title, const LocalizedString& text, Action okAction) {
    CancelPendingShow();
    SetTitle(title);
    SetVisualState(SimpleDialogVisualState::Top_Body_Buttons);
    BindOk(std::move(okAction));
    SetBody(text);
    OpenWithFade(_showTime);
}

void SimpleDialog::OpenWithOkButtonOnly(const LocalizedString& title, const LocalizedString& text, Action okAction) {
    CancelPendingShow();
    SetTitle(title);
    SetVisualState(SimpleDialogVisualState::With_Ok_Button_Only);
    BindOk(std::move(okAction));
    SetBody(text);
    OpenWithFade(_showTime);
}

void SimpleDialog::Open(const LocalizedString& text, Action okAction) {
    CancelPendingShow();
    SetVisualState(SimpleDialogVisualState::Body_Buttons);
    BindOk(std::move(okAction));
    SetBody(text);
    OpenWithFade(_showTime);
}

void SimpleDialog::Open(const LocalizedString& text) {
    CancelPendingShow();
    SetVisualState(SimpleDialogVisualState::Body);
    SetBody(text);
    OpenWithFade(_showTime);
}

void SimpleDialog::OpenOnlyText(const LocalizedString& text) {
    CancelPendingShow();
    SetVisualState(SimpleDialogVisualState::Only_Body);
    SetBody(text);
    OpenWithFade(_showTime);
}

// Sets no text itself, so the body shows its previous text until updateFunc or another caller
// changes it.
void SimpleDialog::Open(UpdateFunc updateFunc) {
    CancelPendingShow();
    OpenWithFade(_showTime);
    SetVisualState(SimpleDialogVisualState::Body_Buttons);
    // An earlier loop is stopped, or two of them would go on updating one dialog.
    StopCoroutine(_updateCoroutine);
    _updateCoroutine = StartCoroutine(UpdateRoutine(std::move(updateFunc)));
}

// Calls updateFunc, waits for the seconds it returned and repeats while that number is above zero.
// Results of 1, 1 and 0 mean three calls over about two seconds. A negative result waits zero
// seconds and ends the loop.
Engine::Routine SimpleDialog::UpdateRoutine(UpdateFunc updateFunc) {
    if (!updateFunc)
        co_return;
    float wait = 0.0f;
    do {
        wait = updateFunc();
        co_await Engine::WaitForSeconds{wait > 0.0f ? wait : 0.0};
    } while (wait > 0.0f);
}

void SimpleDialog::SetText(const LocalizedString& text) {
    SetBody(text);
}

void SimpleDialog::SetFinishAction(Action finishAction) {
    // Replaces the whole ok binding instead of adding to it; ok still closes the dialog
    // afterwards.
    BindOk(std::move(finishAction));
}

// Closed first: the cancelled caller then finds the dialog closed and leaves the fade alone.
void SimpleDialog::Close() {
    BaseWindow::Close();
    CancelPendingShow();
}

void SimpleDialog::CloseWithFade(float fade) {
    BaseWindow::CloseWithFade(fade);
    // Ends the update loop and a layout rebuild still waiting for its frame, so neither touches
    // the closing dialog.
    StopAllCoroutines();
    CancelPendingShow();
}

void SimpleDialog::Complete(DialogResult result) {
    Asyncs::PromiseCompletionSource<DialogResult>::SafeCompleteAndNull(_showCompletionSource, result);
}

void SimpleDialog::CancelPendingShow() {
    if (_showCompletionSource)
        Complete(DialogResult::Cancel);
}

// Takes off just the listeners a show added; the cancel listener from Init stays. Empty ones are
// skipped and all are cleared, so a repeated call does no harm.
void SimpleDialog::UnbindShowListeners() {
    if (auto* ok = _ok.Get(); ok && _okShowListener)
        ok->onClick().RemoveListener(_okShowListener);
    if (auto* cancel = _cancel.Get(); cancel && _cancelShowListener)
        cancel->onClick().RemoveListener(_cancelShowListener);
    if (auto* close = _close.Get(); close && _closeShowListener)
        close->onClick().RemoveListener(_closeShowListener);
    _okShowListener = {};
    _cancelShowListener = {};
    _closeShowListener = {};
}

Asyncs::Promise<DialogResult> SimpleDialog::ShowDialog(LocalizedString text, bool fade) {
    return ShowDialog({}, std::move(text), SimpleDialogVisualState::Body_Buttons, fade);
}

Asyncs::Promise<> SimpleDialog::ShowMessage(LocalizedString title, LocalizedString text, bool fade) {
    // The answer is dropped, since the caller only learns that the message has ended.
    co_await ShowDialog(std::move(title), std::move(text), SimpleDialogVisualState::Top_Body, fade);
}

Asyncs::Promise<DialogResult> SimpleDialog::ShowDialog(LocalizedString title, LocalizedString text,
                                                       SimpleDialogVisualState layout, bool fade) {
    // The earlier caller resumes first, so its close runs before this show opens the dialog again.
    CancelPendingShow();
    // An earlier caller that resumes late finds its serial outdated and skips its own clean-up, so
    // its listeners come off here.
    UnbindShowListeners();
    Engine::ObjectRef<SimpleDialog> self(this);
    // Code that runs later compares its serial with _showSerial to learn whether the dialog is
    // still its own. If show 1 resumes after show 2 has begun, 1 differs from 2, and it returns
    // its answer without closing the dialog or unbinding show 2.
    const std::uint64_t serial = ++_showSerial;
    Asyncs::Promise<DialogResult> wait;
    try {
        SetTitle(title);
        SetBody(text);
        Asyncs::PromiseCompletionSource<DialogResult> source;
        _showCompletionSource = source;
        wait = source.promise();
        // Terminated by its owner, the wait may never resume here: leave nothing bound.
        source.terminate().Subscribe([self, serial] {
            auto* dialog = self.Get();
            if (!dialog || dialog->_showSerial != serial)
                return;
            dialog->_showCompletionSource = nullptr;
            dialog->UnbindShowListeners();
        });
        SetVisualState(layout);
        // The listeners only deliver an answer; closing is left to the code after the wait. They
        // are kept as fields because removal needs the listener that was added. None lets a caller
        // tell the close button from a cancel.
        _okShowListener = [this] { Complete(DialogResult::Ok); };
        _cancelShowListener = [this] { Complete(DialogResult::Cancel); };
        _closeShowListener = [this] { Complete(DialogResult::None); };
        // An old confirmation left on ok must not run again with this answer.
        if (auto* ok = _ok.Get()) {
            ok->onClick().RemoveAllListeners();
            ok->onClick().AddListener(_okShowListener);
        }
        if (auto* cancel = _cancel.Get())
            cancel->onClick().AddListener(_cancelShowListener);
        if (auto* close = _close.Get())
            close->onClick().AddListener(_closeShowListener);
        if (fade)
            OpenWithFade(_showTime);
        else
            BaseWindow::Open();
    } catch (...) {
        // A failed set-up must not leave a source that nobody awaits or listeners on the buttons.
        // If a newer show has begun meanwhile, the source and listeners belong to it and stay.
        if (_showSerial == serial) {
            _showCompletionSource = nullptr;
            UnbindShowListeners();
        }
        throw;
    }
    const DialogResult result = co_await std::move(wait);
    // The object may have been destroyed during the wait, so the reference is tested before any
    // member is used.
    auto* dialog = self.Get();
    if (!dialog || dialog->_destroying || dialog->_showSerial != serial)
        co_return result; // gone, or a newer show owns the dialog now
    // After ok or the close button the dialog is still open, as they only completed the wait, so
    // it is closed here the way it was opened, faded or at once.
    if (IsOpenedSelf()) {
        if (fade)
            CloseWithFade(_showTime);
        else
            Close();
    }
    UnbindShowListeners();
    co_return result;
}

} // namespace UI::Metagame::Windows::MainWindow
