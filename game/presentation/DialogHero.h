#pragma once

#include "game/presentation/BunnerEmotionSetting.h"
#include "game/presentation/EmotionSetting.h"
#include "game/presentation/EmotionType.h"

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace UI::StoryDialog {

// A hero's body in a story dialog: its faces and banners per emotion, its brightness (lit while it speaks) and the
// side's name text. Changes run over the change time on real time.
class DialogHero : public Engine::Component {
public:
    // The dialog's change time and the banners of the side it stands on; the face becomes neutral at once.
    void Init(float changeEmotionTime, std::vector<BunnerEmotionSetting> bunnerEmotionSetting);
    // At once: only the faces, shadows and banners of the emotion show.
    void SetEmotion(EmotionType emotionType);
    // Cross-fades the old face, shadow and banner to the new ones; nothing for the emotion already shown.
    void ChangeEmotion(EmotionType emotionType);
    // Tweens the current face and banner, the body, the splitter and the name text to the brightness.
    void SetBrightness(float value);
    // The side's name text shows this hero's name in its colour.
    void SetExternalHeroNameText(Engine::UI::Text* text);

    EmotionType lastEmotion() const { return _lastEmotion; }
    float changeEmotionTime() const { return _changeEmotionTime; }
    const std::string& heroName() const { return _heroName; }

    // Editor values, read when the body is created.
    void SetArt(std::string heroName, Engine::Color heroNameColor, Engine::UI::Image* body, Engine::UI::Image* splitter,
                std::vector<EmotionSetting> emotions);

    HALVO_FIELDS(DialogHero, HALVO_FIELD(_heroName, "_heroName"), HALVO_FIELD(_heroNameColor, "_heroNameColor"),
                 HALVO_FIELD(_body, "_body"), HALVO_FIELD(_splitter, "_splitter"), HALVO_FIELD(_emotions, "_emotions"),
                 HALVO_FIELD(_changeEmotionTime, "_changeEmotionTime"))

protected:
    void Awake() override;

private:
    // The images of one emotion (none when the art has no such face or banner).
    Engine::UI::Image* Face(EmotionType emotionType) const;
    Engine::UI::Image* Shadow(EmotionType emotionType) const;
    Engine::UI::Image* Banner(EmotionType emotionType) const;

    std::string _heroName;
    Engine::Color _heroNameColor = Engine::Color::white();
    Engine::ObjectRef<Engine::UI::Image> _body;
    Engine::ObjectRef<Engine::UI::Image> _splitter;
    std::vector<EmotionSetting> _emotions;
    std::vector<BunnerEmotionSetting> _bunnerEmotionSetting;
    float _changeEmotionTime = 0.3f;
    EmotionType _lastEmotion = EmotionType::Neutral;
    // The opacity the art gives the face shadows, read when the body is created.
    float _shadowValue = 1.0f;
    Engine::ObjectRef<Engine::UI::Text> _externalHeroNameText;
};

} // namespace UI::StoryDialog
