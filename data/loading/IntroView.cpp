/*
 * Runs the intro and moves on to the next scene. Start goes straight on if the intro flag is
 * stored; otherwise it stores the flag, sets up the skip ring and starts a timed wait. A ring
 * filled by holding the button or a key, and the end of the wait, both lead to SkipIntro, which
 * records the duration and starts the load. A subscription kept outside the component then passes
 * the statistics record to GlobalData.
 */
#include "data/loading/IntroView.h"

#include "data/root/GlobalData.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyCode.h"

#include <memory>
#include <optional>

namespace Data {

namespace {

// The hand-over of the statistics record outlives the intro scene, which the load it waits for replaces.
std::optional<Engine::Subscription>& LoadedSceneSubscription() {
    static std::optional<Engine::Subscription> subscription;
    return subscription;
}

bool AnyKeyHeld() {
    for (const auto& member : Runtime::EnumMembers<Engine::UI::KeyCode>())
        if (member.value != Engine::UI::KeyCode::None && Engine::UI::Input::GetKey(member.value))
            return true;
    return false;
}

// LoadedScene: the first loaded scene whose root carries the global data root gets the record.
void WaitForGlobalData(Engine::ObjectRef<IntroStatisticsModel> model) {
    // Stays connected through scenes that have no GlobalData, and disconnects itself after the
    // hand-over.
    LoadedSceneSubscription() = Engine::SceneManager::sceneLoaded().Connect([model](Engine::Scene scene, auto) {
        for (Engine::SceneObject* root : scene.GetRootGameObjects()) {
            if (auto* globalData = root->GetComponent<GlobalData>()) {
                globalData->SetIntroStatisticsModel(model.Get());
                // The record is handed over first and the handler returns right after, because the
                // reset gives up the subscription that is being run.
                LoadedSceneSubscription().reset();
                return;
            }
        }
    });
}

} // namespace

void IntroView::SetViews(Engine::UI::CanvasGroup* skipGroup, Engine::UI::Button* skipButton, Engine::UI::Image* fill) {
    _skipGroup = skipGroup;
    _skipButton = skipButton;
    _fillIndicatorSkip = fill;
}

void IntroView::Start() {
    // Cleared before the flag is checked, so an intro that is passed over counts as not shown.
    if (_introStatisticsModel)
        _introStatisticsModel->ShowView = false;
    if (Engine::Preferences::HasKey(_saveKeyIntro)) {
        SkipIntro();
        return;
    }
    _startTime = Halvo::Core::TimeUtils::GameDateTime::Now();
    if (_introStatisticsModel) {
        _introStatisticsModel->Duration = 0.0f;
        _introStatisticsModel->FullView = false;
        _introStatisticsModel->ShowView = true;
    }
    Engine::Preferences::SetInt(_saveKeyIntro, 1);
    Engine::Preferences::Save();
    const Halvo::Core::SkipHoldRing ring = skipRing();
    ring.Fade(0.0f, 0.0);
    if (_fillIndicatorSkip)
        _fillIndicatorSkip->SetFillAmount(0.0f);
    ring.BindButton([this] { OnSkipButtonDown(); }, [this] { OnSkipButtonUp(); });
    StartCoroutine(StartGame());
}

// Keyboards have no skip button to press: holding any key fills the ring the same way.
void IntroView::Update() {
    const bool held = AnyKeyHeld();
    // Acts only on a change, so a key held over many frames presses once. Going from one key to
    // another without a gap remains a single hold.
    if (held == _keyHeld)
        return;
    _keyHeld = held;
    if (held)
        OnSkipButtonDown();
    else
        OnSkipButtonUp();
}

void IntroView::OnDestroy() {
    skipRing().PauseTweens();
}

Engine::Routine IntroView::StartGame() {
    co_await Engine::WaitForSecondsRealtime{_videoLength};
    // Reached only when the wait runs to its end, so a skipped intro keeps FullView false.
    if (_introStatisticsModel)
        _introStatisticsModel->FullView = true;
    SkipIntro();
}

// The ring is built anew on each call, so what must last from press to release lives in the
// component's tween handles.
Halvo::Core::SkipHoldRing IntroView::skipRing() {
    return {_skipGroup.Get(), _skipButton.Get(), _fillIndicatorSkip.Get(), _fadeoutTime, _fillSpeed, _emptySpeed,
            _fadeTween, _fillTween};
}

void IntroView::OnSkipButtonDown() {
    // Update and the button can still report presses while the next scene loads; they are ignored
    // once the intro has ended.
    if (!_skipped)
        skipRing().Press([this] { SkipIntro(); });
}

void IntroView::OnSkipButtonUp() {
    if (!_skipped)
        skipRing().Release();
}

void IntroView::SkipIntro() {
    // A full ring and the end of the wait can meet in one frame; the intro ends once.
    if (_skipped)
        return;
    _skipped = true;
    skipRing().End();
    StopAllCoroutines();
    // _startTime is set only when the intro was shown, so no duration is computed otherwise.
    if (_introStatisticsModel && _introStatisticsModel->ShowView)
        _introStatisticsModel->Duration =
            static_cast<float>((Halvo::Core::TimeUtils::GameDateTime::Now() - _startTime).TotalSeconds());
    // Connected before the load is started, so the scene's loaded event cannot be missed.
    WaitForGlobalData(_introStatisticsModel);
    Engine::SceneManager::LoadSceneAsync(_nextScenePath, Engine::LoadSceneMode::Single);
}

} // namespace Data
