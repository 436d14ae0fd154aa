#include "data/loading/IntroView.h"

#include "data/root/GlobalData.h"

#include "core/time/GameDateTime.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Enum.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"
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
    LoadedSceneSubscription() = Engine::SceneManager::sceneLoaded().Connect([model](Engine::Scene scene, auto) {
        for (Engine::SceneObject* root : scene.GetRootGameObjects()) {
            if (auto* globalData = root->GetComponent<GlobalData>()) {
                globalData->SetIntroStatisticsModel(model.Get());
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
    if (_skipGroup)
        _skipGroup->SetAlpha(0.0f);
    if (_fillIndicatorSkip)
        _fillIndicatorSkip->SetFillAmount(0.0f);
    BindSkipButton();
    StartCoroutine(StartGame());
}

// Keyboards have no skip button to press: holding any key fills the ring the same way.
void IntroView::Update() {
    const bool held = AnyKeyHeld();
    if (held == _keyHeld)
        return;
    _keyHeld = held;
    if (held)
        OnSkipButtonDown();
    else
        OnSkipButtonUp();
}

void IntroView::OnDestroy() {
    PauseTweens();
}

// The button's press and release, through an event trigger on its object.
void IntroView::BindSkipButton() {
    if (!_skipButton)
        return;
    Engine::SceneObject& object = _skipButton->sceneObject();
    auto* trigger = object.GetComponent<Engine::UI::EventTrigger>();
    if (!trigger)
        trigger = object.AddComponent<Engine::UI::EventTrigger>();
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
        .callback.AddListener([this](Engine::UI::BaseEventData&) { OnSkipButtonDown(); });
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerUp).callback.AddListener([this](Engine::UI::BaseEventData&) {
        OnSkipButtonUp();
    });
}

Engine::Routine IntroView::StartGame() {
    co_await Engine::WaitForSecondsRealtime{_videoLength};
    if (_introStatisticsModel)
        _introStatisticsModel->FullView = true;
    SkipIntro();
}

float IntroView::skipAlpha() const {
    return _skipGroup ? _skipGroup->alpha() : 0.0f;
}

float IntroView::fill() const {
    return _fillIndicatorSkip ? _fillIndicatorSkip->fillAmount() : 0.0f;
}

void IntroView::PauseTweens() {
    _fadeTween.Pause();
    _fillTween.Pause();
}

void IntroView::FadeSkip(float alpha, double duration) {
    if (_skipGroup)
        _fadeTween = Engine::Tween::Fade(*_skipGroup, alpha, duration).SetUpdate(true);
}

void IntroView::OnSkipButtonDown() {
    if (_skipped)
        return;
    PauseTweens();
    FadeSkip(1.0f, _fadeoutTime * (1.0f - skipAlpha()));
    if (!_fillIndicatorSkip)
        return;
    Engine::UI::Image* image = _fillIndicatorSkip.Get();
    _fillTween = Engine::Tween::To<float>([image] { return image->fillAmount(); },
                                          [image](float value) { image->SetFillAmount(value); }, 1.0f,
                                          (1.0f - fill()) / _fillSpeed)
                     .SetEase(Engine::Tween::Ease::Linear)
                     .SetTarget(*image)
                     .SetUpdate(true)
                     .OnComplete([this] { SkipIntro(); });
}

void IntroView::OnSkipButtonUp() {
    if (_skipped)
        return;
    PauseTweens();
    if (!_fillIndicatorSkip)
        return;
    Engine::UI::Image* image = _fillIndicatorSkip.Get();
    _fillTween =
        Engine::Tween::To<float>([image] { return image->fillAmount(); },
                                 [image](float value) { image->SetFillAmount(value); }, 0.0f, fill() / _emptySpeed)
            .SetEase(Engine::Tween::Ease::Linear)
            .SetTarget(*image)
            .SetUpdate(true)
            .OnComplete([this] { FadeSkip(0.0f, _fadeoutTime * skipAlpha()); });
}

void IntroView::SkipIntro() {
    // A full ring and the end of the wait can meet in one frame; the intro ends once.
    if (_skipped)
        return;
    _skipped = true;
    PauseTweens();
    FadeSkip(0.0f, _fadeoutTime * skipAlpha());
    if (_skipButton)
        _skipButton->SetInteractable(false);
    StopAllCoroutines();
    if (_introStatisticsModel && _introStatisticsModel->ShowView)
        _introStatisticsModel->Duration =
            static_cast<float>((Halvo::Core::TimeUtils::GameDateTime::Now() - _startTime).TotalSeconds());
    WaitForGlobalData(_introStatisticsModel);
    Engine::SceneManager::LoadSceneAsync(_nextScenePath, Engine::LoadSceneMode::Single);
}

} // namespace Data
