#pragma once

#include "ui/metagame/IAudioSourceWrapper.h"
#include "ui/metagame/IInWindowEffect.h"
#include "ui/metagame/OpenBaseWindowInfo.h"

#include "core/adapters/VisibleAnimator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow {

// The base of every window, dialog, popup, tab page and panel. A window is shown and hidden through the canvas group
// on its object (alpha, input, raycasts), never by deactivating it; fades run on unscaled time, so they work while
// the game is paused.
//
// Its parent is the nearest window among its ancestors. A window shows when it is open and every ancestor is open.
// Opening or closing a window tells its direct children, which replay or stop their animations and run their
// BaseOpen or BaseClose hook without changing their own open flag. A destroyed child leaves its parent's lists.
//
// Subclasses that override one Open or Close overload bring the others back with `using BaseWindow::Open;`.
class BaseWindow : public Engine::Component {
public:
    virtual void Open(const OpenBaseWindowInfo& openBaseWindowInfo);
    virtual void Open();
    virtual void Open(bool playSound);
    // Fades in over `time` seconds when closed with every ancestor open; otherwise shows at once. Input and the open
    // flag change at once.
    virtual void OpenWithFade(float time);
    virtual void Close();
    // Fades out over `time` seconds while showing; otherwise hides at once. Input and the open flag change at once.
    virtual void CloseWithFade(float time);
    // Run when the parent opens and when it is about to close.
    virtual void OpenParentWindow();
    virtual void CloseParentWindow();
    // Whether the window shows what the record names; false here.
    virtual bool IsWindowOpened(const OpenBaseWindowInfo& info) const;

    // Open and every ancestor open: the window shows.
    bool IsOpened() const;
    // Every ancestor open (true without a parent); a destroyed ancestor ends the chain.
    bool IsOpenedParent() const;
    bool IsOpenedSelf() const { return _opened; }
    void SetInteraction(bool interaction);

    BaseWindow* parentWindow() const { return _parentWindow.Get(); }
    Engine::UI::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

    // Editor values, read when the window is created.
    void SetOpenedOnStart(bool openedOnStart) { _openedOnStart = openedOnStart; }
    void SetAnimationsTransform(Engine::Transform* animationsTransform) { _animationsTransform = animationsTransform; }
    void SetVisibleAnimator(Halvo::Core::VisibleAnimator* visibleAnimator) { _visibleAnimator = visibleAnimator; }

    HALVO_FIELDS(BaseWindow, HALVO_FIELD(_visibleAnimator, "_visibleAnimator"),
                 HALVO_FIELD(_animationsTransform, "_animationsTransform"),
                 HALVO_FIELD(_openedOnStart, "_openedOnStart"))

protected:
    // Creation: parent chain, Init, canvas group, animations, the start state, the sound.
    void Awake() override;
    void OnDestroy() override;

    // Once, when the window is created, before its first open or close.
    virtual void Init() {}
    // The end of every open and close path.
    virtual void BaseOpen() {}
    virtual void BaseClose() {}

private:
    void CheckCanvasGroup();
    static BaseWindow* GetParentBaseWindow(Engine::Transform* transform);
    void ParentBaseOpen();
    void ParentBaseClose();
    void PlayAnimation();
    void StopAnimation();
    void AnimatorSetVisibleIfExists(bool visible);
    void CompleteFade();

    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _visibleAnimator;
    Engine::ObjectRef<Engine::Transform> _animationsTransform;
    bool _openedOnStart = false;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    bool _opened = false;
    Engine::ObjectRef<IAudioSourceWrapper> _audioSourceWrapper;
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> _anumations;
    std::vector<Engine::ObjectRef<IInWindowEffect>> _inWindowEffects;
    Engine::ObjectRef<BaseWindow> _parentWindow;
    Runtime::Event<> _openAction;
    Runtime::Event<> _closeAction;
    Engine::Tween::Handle _fadeTweener;
    // This window's place in the parent's actions, left when it is destroyed.
    Runtime::ScopedSubscription _parentOpenSubscription;
    Runtime::ScopedSubscription _parentCloseSubscription;
};

} // namespace UI::Metagame::Windows::MainWindow
