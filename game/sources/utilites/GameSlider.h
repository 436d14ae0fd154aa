#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include "platform/engine/ColorJson.h"
#include <functional>
#include <memory>
#include <string_view>

namespace Assets::Sources::Game::Utilites {

enum class ColorType { Red = 0, Green = 1 };
HALVO_ENUM(ColorType, Red, Green)

// A sprite progress bar: the slider's shader shows the fill by "_Amount", 1 empty and 0 full. At most one fill
// runs at a time; a new one replaces it without its callback.
class GameSlider : public Engine::Component {
public:
    static constexpr std::string_view AmountProperty = "_Amount";

    // The renderers and colours of the bar; sprite renderers and colours are not read from level files, so the
    // object's builder sets them before the bar starts.
    void SetBackground(Engine::Render::SpriteRenderer* background) { _background = background; }
    void SetSlider(Engine::Render::SpriteRenderer* slider) { _slider = slider; }
    void SetRedColor(Engine::Color color) { _redColor = color; }
    void SetGreenColor(Engine::Color color) { _greenColor = color; }

    // Stops the running fill without its callback and shows the bar empty.
    void Clear();
    // Tweens linearly to full (FillIn) or empty (FillOut) over `t` seconds of game time from the value shown now,
    // in the colour of `colorType`; `completeCallback` (may be empty) runs when the fill ends.
    void FillIn(double t, ColorType colorType, std::function<void()> completeCallback);
    void FillOut(double t, ColorType colorType, std::function<void()> completeCallback);
    Engine::Color GetColor(ColorType colorType) const;
    void Pause();
    void Play();

    HALVO_FIELDS(GameSlider, HALVO_FIELD(_background, "_background"), HALVO_FIELD(_slider, "_slider"),
                 HALVO_FIELD(_redColor, "_redColor"), HALVO_FIELD(_greenColor, "_greenColor"))

protected:
    void Start() override;

private:
    void Fill(double t, ColorType colorType, float endValue, std::function<void()> completeCallback);
    // The slider's own copy of its material, made on first use (at Start at the latest) and shown empty then;
    // null, with an error logged, when the slider or its material is missing.
    Engine::Render::Material* material();

    Engine::ObjectRef<Engine::Render::SpriteRenderer> _background;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _slider;
    Engine::Color _redColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _greenColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::shared_ptr<Engine::Render::Material> _material;
    Engine::Tween::Handle _tween;
    bool _missingReported = false;
};

} // namespace Assets::Sources::Game::Utilites
