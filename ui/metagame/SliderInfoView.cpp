/*
 * Drives a bar and its two texts from refresh records. Start calls Init, which registers Refresh
 * for the entity type. The first record places the bar at once, and later ones below the maximum
 * animate it through MoveSlider. One tween handle is kept and killed before a new move, so that
 * two tweens don't write the slider together.
 */
#include "ui/metagame/SliderInfoView.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <exception>
#include <utility>

namespace UI::Metagame::View {

void SliderInfoView::SetViews(Engine::UI::Text* textMaxValue, Engine::UI::Text* textValue, std::string textFormat,
                              Engine::UI::Slider* slider) {
    _textMaxValue = textMaxValue;
    _textValue = textValue;
    _textFormat = std::move(textFormat);
    _slider = slider;
}

void SliderInfoView::Start() {
    Init();
}

void SliderInfoView::Init() {
    _refreshSubscription = _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &SliderInfoView::Refresh);
}

void SliderInfoView::OnDestroy() {
    _refreshSubscription.Reset();
}

void SliderInfoView::Refresh(const RefreshSliderInfo& record) {
    auto* slider = _slider.Get();
    if (!slider)
        return;
    // At the maximum the bar is emptied and the max text replaces the value text. With _inited
    // set, a later ordinary record animates up from 0.
    if (record.MaxValue) {
        _curTweener.Kill();
        slider->SetValue(0.0f);
        ShowValueText(false);
        _inited = true;
        return;
    }
    // A ValueMax of 0 gives an empty bar instead of a division by zero.
    const float value = record.ValueMax != 0.0f ? record.Value / record.ValueMax : 0.0f;
    if (!_inited) {
        slider->SetValue(value);
    } else {
        _curTweener.Kill();
        if (!record.LevelChange) {
            _curTweener = MoveSlider(value, _timeAnimation).SetDelay(_delay);
        } else {
            const float current = slider->value();
            // Each leg gets its share of the time. From 0.8 to 0.3 the path is 0.2 + 0.3 = 0.5, so
            // a _timeAnimation of 1 splits into 0.4 and 0.6.
            const float path = 1.0f - current + value;
            // A wrap from full to 0 has no length: both legs take no time.
            const float up = path > 0.0f ? _timeAnimation * (1.0f - current) / path : 0.0f;
            const float rest = path > 0.0f ? _timeAnimation * value / path : 0.0f;
            Engine::ObjectRef<SliderInfoView> self(this);
            _curTweener = MoveSlider(1.0f, up).SetDelay(_delay).OnComplete([self, value, rest] {
                auto* view = self.Get();
                // View or slider may be gone when the first leg ends, and MoveSlider dereferences
                // the slider.
                if (!view || !view->_slider)
                    return;
                view->_slider->SetValue(0.0f);
                view->_curTweener = view->MoveSlider(value, rest);
            });
        }
    }
    if (auto* text = _textValue.Get())
        text->SetText(FormatValue(record.Value, record.ValueMax));
    ShowValueText(true);
    _inited = true;
}

Engine::Tween::Handle SliderInfoView::MoveSlider(float value, float duration) {
    // Captured as a reference, so a tween that outlives the slider reads 0 and writes nothing.
    Engine::ObjectRef<Engine::UI::Slider> ref(_slider);
    Engine::Tween::Handle handle = Engine::Tween::To<float>([ref] { return ref ? ref->value() : 0.0f; },
                                                            [ref](float v) {
                                                                if (auto* live = ref.Get())
                                                                    live->SetValue(v);
                                                            },
                                                            value, duration);
    handle.SetTarget(*_slider).SetEase(Engine::Tween::Ease::Linear).SetUpdate(true);
    return handle;
}

void SliderInfoView::ShowValueText(bool show) {
    if (auto* text = _textValue.Get())
        text->sceneObject().SetActive(show);
    if (auto* text = _textMaxValue.Get())
        text->sceneObject().SetActive(!show);
}

// A format that throws is logged and gives an empty text, so Refresh still finishes.
std::string SliderInfoView::FormatValue(float value, float valueMax) const {
    try {
        return Runtime::Format(_textFormat, value, valueMax);
    } catch (const std::exception& error) {
        Runtime::Log::Error("SliderInfoView '" + name() + "': bad value format: " + error.what());
        return {};
    }
}

} // namespace UI::Metagame::View
