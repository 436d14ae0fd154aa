/*
 * Opens and closes windows that nest in the scene tree. Each window has its own _opened flag and
 * counts as open when all its ancestors are open too. Public calls settle any running fade, set
 * the alpha, switch input and the flag, notify child windows through the two actions, and then
 * call the BaseOpen or BaseClose hook. Children keep their own flag while a parent is closed, so
 * they come back with it.
 */
#include "ui/metagame/BaseWindow.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace UI::Metagame::Windows::MainWindow {

void BaseWindow::Awake() {
    // Starts at the parent, since the search tests the transform it is given and would otherwise
    // find this window itself.
    _parentWindow = GetParentBaseWindow(transform().parent());
    if (auto* parent = _parentWindow.Get()) {
        // Through a weak handle: a child destroyed in the middle of the parent's notification is skipped.
        Engine::ObjectRef<BaseWindow> self(this);
        _parentOpenSubscription = parent->_openAction.SubscribeScoped([self] {
            if (auto* window = self.Get())
                window->OpenParentWindow();
        });
        _parentCloseSubscription = parent->_closeAction.SubscribeScoped([self] {
            if (auto* window = self.Get())
                window->CloseParentWindow();
        });
    }
    Init();
    CheckCanvasGroup();
    // Closing hides by alpha and canvas flags, so the object itself is made active here.
    sceneObject().SetActive(true);
    if (auto* root = _animationsTransform.Get()) {
        // Gathered before the first Open or Close, which already play or pause these lists.
        for (auto* animation : root->GetComponentsInChildren<Engine::Tween::TweenAnimation>())
            _anumations.emplace_back(animation);
        for (auto* effect : root->GetComponentsInChildren<IInWindowEffect>())
            _inWindowEffects.emplace_back(effect);
    }
    if (_openedOnStart)
        Open();
    else
        Close();
    // Looked up after the first open, so that open plays no sound.
    _audioSourceWrapper = GetComponent<IAudioSourceWrapper>();
    // Leaves the animations paused after waking, even for a window that has just opened; a later
    // open starts them.
    StopAnimation();
}

void BaseWindow::OnDestroy() {
    // Drops the callbacks of child windows first, then this window's own callbacks at its parent.
    _openAction.Clear();
    _closeAction.Clear();
    _parentOpenSubscription.Reset();
    _parentCloseSubscription.Reset();
}

void BaseWindow::Open(const OpenBaseWindowInfo& /*openBaseWindowInfo*/) {
    Open();
}

void BaseWindow::Open() {
    Open(true);
}

void BaseWindow::Open(bool playSound) {
    CheckCanvasGroup();
    // The old fade must end before the alpha is set, or its end value would overwrite the 1 below.
    CompleteFade();
    _canvasGroup->SetAlpha(1.0f);
    ParentBaseOpen();
    BaseOpen();
    if (auto* sound = _audioSourceWrapper.Get(); sound && playSound)
        sound->Play();
}

void BaseWindow::OpenWithFade(float time) {
    CheckCanvasGroup();
    CompleteFade();
    // A fade makes sense when the window really comes into view; if it is already open or an
    // ancestor is closed, the alpha jumps to 1. The test must precede ParentBaseOpen, which sets
    // _opened.
    if (_opened || !IsOpenedParent())
        _canvasGroup->SetAlpha(1.0f);
    else
        _fadeTweener = Engine::Tween::Fade(*_canvasGroup, 1.0f, time).SetUpdate(true);
    ParentBaseOpen();
    BaseOpen();
    if (auto* sound = _audioSourceWrapper.Get())
        sound->Play();
}

void BaseWindow::Close() {
    CheckCanvasGroup();
    CompleteFade();
    _canvasGroup->SetAlpha(0.0f);
    ParentBaseClose();
    BaseClose();
}

void BaseWindow::CloseWithFade(float time) {
    CheckCanvasGroup();
    CompleteFade();
    // Mirrors OpenWithFade and must likewise read _opened before ParentBaseClose clears it.
    if (_opened && IsOpenedParent())
        _fadeTweener = Engine::Tween::Fade(*_canvasGroup, 0.0f, time).SetUpdate(true);
    else
        _canvasGroup->SetAlpha(0.0f);
    ParentBaseClose();
    BaseClose();
}

void BaseWindow::OpenParentWindow() {
    // Passed on first, whatever this window's own state: with A over B over C, opening A reaches
    // B, which tells C before B plays its own animation.
    _openAction.Raise();
    if (_opened && IsOpenedParent()) {
        PlayAnimation();
        BaseOpen();
    }
}

void BaseWindow::CloseParentWindow() {
    _closeAction.Raise();
    // Runs while the closing ancestor still counts as open. A window below one that was already
    // closed fails this test, so its BaseClose is not called a second time.
    if (_opened && IsOpenedParent())
        BaseClose();
    StopAnimation();
}

bool BaseWindow::IsWindowOpened(const OpenBaseWindowInfo& /*info*/) const {
    return false;
}

bool BaseWindow::IsOpened() const {
    return _opened && IsOpenedParent();
}

// Looks at the ancestors, not at this window's own flag; a window without a parent gets true.
bool BaseWindow::IsOpenedParent() const {
    for (const BaseWindow* window = _parentWindow.Get(); window; window = window->_parentWindow.Get())
        if (!window->_opened)
            return false;
    return true;
}

void BaseWindow::SetInteraction(bool interaction) {
    CheckCanvasGroup();
    _canvasGroup->SetInteractable(interaction);
}

// Creates the group on first use, so the calls that rely on it also work before Awake.
void BaseWindow::CheckCanvasGroup() {
    if (!_canvasGroup)
        _canvasGroup = sceneObject().GetOrAddComponent<Engine::UI::CanvasGroup>();
}

BaseWindow* BaseWindow::GetParentBaseWindow(Engine::Transform* transform) {
    for (; transform; transform = transform->parent())
        if (auto* window = transform->GetComponent<BaseWindow>())
            return window;
    return nullptr;
}

void BaseWindow::ParentBaseOpen() {
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    _opened = true;
    // The flag is set before this, so children that check their ancestors see this window as open.
    _openAction.Raise();
    // Tests _opened again because a listener of the action may have closed the window meanwhile.
    if (_opened && IsOpenedParent())
        PlayAnimation();
    AnimatorSetVisibleIfExists(true);
}

void BaseWindow::ParentBaseClose() {
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    // The children still see this window open while they close.
    _closeAction.Raise();
    _opened = false;
    StopAnimation();
    AnimatorSetVisibleIfExists(false);
}

void BaseWindow::PlayAnimation() {
    // A window wakes before the objects under it, so an animation may not have made its tween yet.
    for (const auto& animation : _anumations)
        if (auto* live = animation.Get()) {
            live->CreateTween();
            live->Play();
        }
    for (const auto& effect : _inWindowEffects)
        if (auto* live = effect.Get())
            live->Play();
}

void BaseWindow::StopAnimation() {
    for (const auto& animation : _anumations)
        if (auto* live = animation.Get()) {
            // Needed for pausing too: Awake stops animations that may not have made their tween
            // yet.
            live->CreateTween();
            live->Pause();
        }
    for (const auto& effect : _inWindowEffects)
        if (auto* live = effect.Get())
            live->Stop();
}

void BaseWindow::AnimatorSetVisibleIfExists(bool visible) {
    if (auto* animator = _visibleAnimator.Get())
        animator->SetVisible(visible);
}

void BaseWindow::CompleteFade() {
    // A fade still running jumps to its end value, so the new path never starts from a value in between.
    _fadeTweener.Complete();
}

} // namespace UI::Metagame::Windows::MainWindow
