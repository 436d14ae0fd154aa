#pragma once

#include "data/global/IntroStatisticsModel.h"

#include "core/adapters/SkipHoldRing.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <string>

namespace Data {

// The intro scene: plays the intro once per installation and lets the player skip it by holding the skip button
// until its ring fills; then loads the pre-loading scene and hands the record of how the intro was watched to the
// global data root of the loading scene.
class IntroView : public Engine::Component {
public:
    // The stored flag: set when the intro starts, so an intro cut short by quitting is not shown again.
    static constexpr const char* _saveKeyIntro = "IntroShowed";

    void SkipIntro();
    void OnSkipButtonDown();
    void OnSkipButtonUp();
    Engine::Routine StartGame();

    void SetViews(Engine::UI::CanvasGroup* skipGroup, Engine::UI::Button* skipButton, Engine::UI::Image* fill);
    void SetIntroStatisticsModel(IntroStatisticsModel* model) { _introStatisticsModel = model; }
    void SetNextScene(std::string path) { _nextScenePath = std::move(path); }

    HALVO_FIELDS(IntroView, HALVO_FIELD(_nextScenePath, "_nextScenePath"), HALVO_FIELD(_skipGroup, "_skipGroup"),
                 HALVO_FIELD(_skipButton, "_skipButton"), HALVO_FIELD(_fillIndicatorSkip, "_fillIndicatorSkip"),
                 HALVO_FIELD(_fadeoutTime, "_fadeoutTime"), HALVO_FIELD(_fillSpeed, "_fillSpeed"),
                 HALVO_FIELD(_emptySpeed, "_emptySpeed"), HALVO_FIELD(_videoLength, "_videoLength"),
                 HALVO_FIELD(_introStatisticsModel, "_introStatisticsModel"))

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Halvo::Core::SkipHoldRing skipRing();

    std::string _nextScenePath = "Scenes/Loading/Preloading";
    Engine::ObjectRef<Engine::UI::CanvasGroup> _skipGroup;
    Engine::ObjectRef<Engine::UI::Button> _skipButton;
    Engine::ObjectRef<Engine::UI::Image> _fillIndicatorSkip;
    float _fadeoutTime = 0.3f;
    float _fillSpeed = 0.2f;
    float _emptySpeed = 0.5f;
    float _videoLength = 21.0f;
    Engine::ObjectRef<IntroStatisticsModel> _introStatisticsModel;
    Engine::Tween::Handle _fadeTween;
    Engine::Tween::Handle _fillTween;
    Runtime::DateTime _startTime;
    bool _skipped = false;
    // A key held counts as holding the skip button.
    bool _keyHeld = false;
};

} // namespace Data
