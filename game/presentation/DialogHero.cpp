/*
 * Shows one emotion at a time by driving the alpha of faces, shadows and banners, either at once
 * through SetEmotion or by tweens through ChangeEmotion. The remembered last emotion links the
 * calls: it names the images to fade out next and those SetBrightness lights. Awake must read the
 * shadow opacity before Init, because the first SetEmotion overwrites the alphas it comes from.
 */
#include "game/presentation/DialogHero.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace UI::StoryDialog {

namespace {

void SetAlpha(Engine::UI::Graphic* graphic, float alpha) {
    if (graphic)
        graphic->SetColor(graphic->color().WithAlpha(alpha));
}

// Graphics have a colour, not an alpha of their own: the tween goes through the colour, on real time.
void TweenColor(Engine::UI::Graphic* graphic, Engine::Color end, double duration) {
    if (!graphic)
        return;
    Engine::Tween::To<Engine::Color>([graphic] { return graphic->color(); },
                                     [graphic](Engine::Color color) { graphic->SetColor(color); }, end, duration)
        .SetTarget(*graphic)
        .SetUpdate(true);
}

void TweenAlpha(Engine::UI::Graphic* graphic, float alpha, double duration) {
    // Red, green and blue of the end colour are read when the tween is made; only alpha is given.
    if (graphic)
        TweenColor(graphic, graphic->color().WithAlpha(alpha), duration);
}

} // namespace

void DialogHero::Awake() {
    Engine::UI::Image* body = _body.Get();
    Engine::Transform* parent = body ? body->transform().parent() : nullptr;
    // The whole group around the body, inactive images included, stops catching pointer input.
    if (parent)
        for (Engine::UI::Image* image : parent->sceneObject().GetComponentsInChildren<Engine::UI::Image>(true))
            image->SetRaycastTarget(false);
    // The first emotion with a shadow gives the opacity for all; with none it stays 1.
    for (const EmotionSetting& emotion : _emotions)
        if (Engine::UI::Image* shadow = emotion.FaceShadow.Get()) {
            _shadowValue = shadow->color().a;
            break;
        }
}

void DialogHero::Init(float changeEmotionTime, std::vector<BunnerEmotionSetting> bunnerEmotionSetting) {
    _changeEmotionTime = changeEmotionTime;
    _bunnerEmotionSetting = std::move(bunnerEmotionSetting);
    SetEmotion(EmotionType::Neutral);
}

void DialogHero::SetEmotion(EmotionType emotionType) {
    for (const EmotionSetting& emotion : _emotions) {
        const bool shown = emotion.EmotionType == emotionType;
        SetAlpha(emotion.Face.Get(), shown ? 1.0f : 0.0f);
        SetAlpha(emotion.FaceShadow.Get(), shown ? _shadowValue : 0.0f);
    }
    for (const BunnerEmotionSetting& banner : _bunnerEmotionSetting)
        SetAlpha(banner.Banner.Get(), banner.EmotionType == emotionType ? 1.0f : 0.0f);
    _lastEmotion = emotionType;
}

void DialogHero::ChangeEmotion(EmotionType emotionType) {
    if (emotionType == _lastEmotion)
        return;
    // Old and new images are looked up while the last emotion is still the old one; it is updated
    // after the tweens. An image the art lacks gives null, which TweenAlpha skips, so the others
    // still fade.
    TweenAlpha(Face(_lastEmotion), 0.0f, _changeEmotionTime);
    TweenAlpha(Face(emotionType), 1.0f, _changeEmotionTime);
    TweenAlpha(Shadow(_lastEmotion), 0.0f, _changeEmotionTime);
    TweenAlpha(Shadow(emotionType), _shadowValue, _changeEmotionTime);
    TweenAlpha(Banner(_lastEmotion), 0.0f, _changeEmotionTime);
    TweenAlpha(Banner(emotionType), 1.0f, _changeEmotionTime);
    _lastEmotion = emotionType;
}

void DialogHero::SetBrightness(float value) {
    const Engine::Color lit{value, value, value, 1.0f};
    // Only the current emotion is lit, because the full alpha of the lit colour would bring hidden
    // faces into view.
    TweenColor(Face(_lastEmotion), lit, _changeEmotionTime);
    TweenColor(Banner(_lastEmotion), lit, _changeEmotionTime);
    TweenColor(_body.Get(), lit, _changeEmotionTime);
    TweenColor(_splitter.Get(), lit, _changeEmotionTime);
    // Scaled from the stored colour and not the text's current one, so repeated calls do not add
    // up: 0.5 twice gives half, not a quarter. The text keeps its own alpha.
    if (Engine::UI::Text* name = _externalHeroNameText.Get())
        TweenColor(name,
                   {_heroNameColor.r * value, _heroNameColor.g * value, _heroNameColor.b * value, name->color().a},
                   _changeEmotionTime);
}

void DialogHero::SetExternalHeroNameText(Engine::UI::Text* text) {
    // Null detaches the old text, and later brightness changes then skip it.
    _externalHeroNameText = text;
    if (!text)
        return;
    text->SetColor(_heroNameColor);
    text->SetText(_heroName);
}

void DialogHero::SetArt(std::string heroName, Engine::Color heroNameColor, Engine::UI::Image* body,
                        Engine::UI::Image* splitter, std::vector<EmotionSetting> emotions) {
    _heroName = std::move(heroName);
    _heroNameColor = heroNameColor;
    _body = body;
    _splitter = splitter;
    _emotions = std::move(emotions);
}

// The first entry for the emotion wins, even when its image is empty.
Engine::UI::Image* DialogHero::Face(EmotionType emotionType) const {
    for (const EmotionSetting& emotion : _emotions)
        if (emotion.EmotionType == emotionType)
            return emotion.Face.Get();
    return nullptr;
}

Engine::UI::Image* DialogHero::Shadow(EmotionType emotionType) const {
    for (const EmotionSetting& emotion : _emotions)
        if (emotion.EmotionType == emotionType)
            return emotion.FaceShadow.Get();
    return nullptr;
}

Engine::UI::Image* DialogHero::Banner(EmotionType emotionType) const {
    for (const BunnerEmotionSetting& banner : _bunnerEmotionSetting)
        if (banner.EmotionType == emotionType)
            return banner.Banner.Get();
    return nullptr;
}

} // namespace UI::StoryDialog
