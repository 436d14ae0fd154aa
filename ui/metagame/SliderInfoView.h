#pragma once

#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/RefreshSliderInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Metagame::View {

// The experience bar. Moves on real time after a delay; a level-up runs it up to full, restarts it at 0 and runs it
// on to the new value, at one speed over the whole animation time.
class SliderInfoView : public Engine::Component {
public:
    virtual void Init();
    virtual void Refresh(const RefreshSliderInfo& record);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetViews(Engine::UI::Text* textMaxValue, Engine::UI::Text* textValue, std::string textFormat,
                  Engine::UI::Slider* slider);
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }

    HALVO_FIELDS(SliderInfoView, HALVO_FIELD(_textMaxValue, "_textMaxValue"), HALVO_FIELD(_textValue, "_textValue"),
                 HALVO_FIELD(_textFormat, "_textFormat"), HALVO_FIELD(_slider, "_slider"),
                 HALVO_FIELD(_entityType, "_entityType"), HALVO_FIELD(_timeAnimation, "_timeAnimation"),
                 HALVO_FIELD(_delay, "_delay"), HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween::Handle MoveSlider(float value, float duration);
    void ShowValueText(bool show);
    std::string FormatValue(float value, float valueMax) const;

    Engine::ObjectRef<Engine::UI::Text> _textMaxValue;
    Engine::ObjectRef<Engine::UI::Text> _textValue;
    std::string _textFormat;
    Engine::ObjectRef<Engine::UI::Slider> _slider;
    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    RegisterRefreshEvent _registrRefreshEvent;
    float _timeAnimation = 1.0f;
    float _delay = 1.0f;
    bool _inited = false;
    Engine::Tween::Handle _curTweener;
    // Through _registrRefreshEvent, which it refers to.
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::View
