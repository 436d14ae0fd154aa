#pragma once

#include "data/views/DialogResult.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/SimpleDialogVisualState.h"

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"

#include <cstdint>
#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The one message and confirmation dialog of a scene, in six layouts. Fire and forget (texts and an optional ok
// action; ok runs it and closes), or awaited (the button that ended it comes back as a DialogResult).
//
// One awaited dialog at a time. Whatever replaces it on screen or closes it — another open, a close from code,
// the dialog's destruction — ends the wait with Cancel, so no caller is left waiting.
class SimpleDialog : public BaseWindow {
public:
    using BaseWindow::Open;
    using Action = std::function<void()>;
    // Seconds until the next call; 0 or less ends the updates.
    using UpdateFunc = std::function<float()>;

    void Open(const LocalizedString& title, const LocalizedString& text);
    void Open(const LocalizedString& title, const LocalizedString& text, Action okAction);
    void OpenWithOkButtonOnly(const LocalizedString& title, const LocalizedString& text, Action okAction);
    void Open(const LocalizedString& text, Action okAction);
    void Open(const LocalizedString& text);
    void OpenOnlyText(const LocalizedString& text);
    // Calls the function, waits the seconds it returns on game time, and again while they are above 0.
    void Open(UpdateFunc updateFunc);
    void SetText(const LocalizedString& text);
    // Ok runs the action, then closes.
    void SetFinishAction(Action finishAction);

    Halvo::Core::Asyncs::Promise<DialogResult> ShowDialog(LocalizedString text, bool fade);
    // Completes when any button closes it.
    Halvo::Core::Asyncs::Promise<> ShowMessage(LocalizedString title, LocalizedString text, bool fade);

    void Close() override;
    // The base fade-out, then every routine of the dialog stops.
    void CloseWithFade(float fade) override;

    float showTime() const { return _showTime; }
    SimpleDialogVisualState visualState() const { return _visualState; }

    // Editor values, read when the dialog is created.
    void SetGroups(Engine::Transform* topGroup, Engine::Transform* bodyGroup, Engine::Transform* buttonsGroup);
    void SetTexts(Engine::UI::LocalizedText* title, Engine::UI::LocalizedText* text);
    void SetButtons(Engine::UI::Button* ok, Engine::UI::Button* close, Engine::UI::Button* bodyClose,
                    Engine::UI::Button* cancel, Engine::Transform* backGroundCancelButton);
    void SetShowTime(float showTime) { _showTime = showTime; }

    HALVO_FIELDS_DERIVED(SimpleDialog, BaseWindow, HALVO_FIELD(_topGroup, "_topGroup"),
                         HALVO_FIELD(_bodyGroup, "_bodyGroup"), HALVO_FIELD(_buttonsGroup, "_buttonsGroup"),
                         HALVO_FIELD(_title, "_title"), HALVO_FIELD(_text, "_text"), HALVO_FIELD(_ok, "_ok"),
                         HALVO_FIELD(_close, "_close"), HALVO_FIELD(_bodyClose, "_bodyClose"),
                         HALVO_FIELD(_cancel, "_cancel"),
                         HALVO_FIELD(_backGroundCancelButton, "_backGroundCancelButton"),
                         HALVO_FIELD(_showTime, "_showTime"))

protected:
    void Init() override;
    void OnDestroy() override;

private:
    Halvo::Core::Asyncs::Promise<DialogResult> ShowDialog(LocalizedString title, LocalizedString text,
                                                          SimpleDialogVisualState layout, bool fade);
    void SetVisualState(SimpleDialogVisualState state);
    void SetTitle(const LocalizedString& title);
    void SetBody(const LocalizedString& text);
    void BindOk(Action okAction);
    void Complete(DialogResult result);
    // Ends a pending wait with Cancel; the earlier caller resumes before this returns.
    void CancelPendingShow();
    void UnbindShowListeners();
    Engine::Routine RebuildBodyLayout();
    Engine::Routine UpdateRoutine(UpdateFunc updateFunc);

    Engine::ObjectRef<Engine::Transform> _topGroup;
    Engine::ObjectRef<Engine::Transform> _bodyGroup;
    Engine::ObjectRef<Engine::Transform> _buttonsGroup;
    Engine::ObjectRef<Engine::UI::LocalizedText> _title;
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
    Engine::ObjectRef<Engine::UI::Button> _ok;
    Engine::ObjectRef<Engine::UI::Button> _close;
    Engine::ObjectRef<Engine::UI::Button> _bodyClose;
    Engine::ObjectRef<Engine::UI::Button> _cancel;
    Engine::ObjectRef<Engine::Transform> _backGroundCancelButton;
    float _showTime = 0.3f;
    Halvo::Core::Asyncs::PromiseCompletionSource<DialogResult> _showCompletionSource = nullptr;
    Engine::Coroutine _updateCoroutine;
    SimpleDialogVisualState _visualState = SimpleDialogVisualState::Top_Body_Buttons;
    // The listeners of the awaited show, removed by identity when it ends.
    Runtime::Delegate<void()> _okShowListener;
    Runtime::Delegate<void()> _cancelShowListener;
    Runtime::Delegate<void()> _closeShowListener;
    std::uint64_t _showSerial = 0;
    bool _destroying = false;
};

} // namespace UI::Metagame::Windows::MainWindow
