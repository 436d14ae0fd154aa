#pragma once

#include "game/presentation/BunnerEmotionSetting.h"
#include "game/presentation/DialogHero.h"
#include "game/presentation/ITutorialStoryDialogProvider.h"
#include "game/presentation/StoryDialogHeroConfig.h"
#include "game/presentation/StoryDialogSide.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IStoryDialog.h"

#include "platform/engine/Color.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Narrative {
class Story;
}

namespace UI::StoryDialog {

// The story dialog window, in battle and on the map: plays a compiled story line by line as speech bubbles between
// a left and a right hero, with their emotions and the story's choices, and reports the dialog's play time when it
// ends. Every wait and tween here runs on real time, as the battle is paused around it.
//
// A line's tags place heroes (HeroInfo::TagSide), its first other tag's first letter is the speaker's emotion, and
// the speaker is the side whose name the text contains. The story's "SetValue" and "GetValue" reach the caller's
// storyline values; "SetValue" writes only plain names (letters, digits, '_', at most 64 characters).
class StoryDialog final : public Metagame::Windows::MainWindow::BaseWindow,
                          public Metagame::IStoryDialog,
                          public ITutorialStoryDialogProvider {
public:
    using Metagame::Windows::MainWindow::BaseWindow::Open;

    StoryDialog();
    ~StoryDialog() override;

    // The asset must come from the content package "story_dialogs": the package is unloaded when the dialog ends.
    void StartDialog(const Engine::TextAsset& textAsset, SetStorylineAction setStorylineAction,
                     GetStorylineAction getStorylineAction, std::function<void()> dialogFinishAction,
                     std::function<void()> madeChoice) override;
    // A started dialog has not finished.
    bool HasDialog() const { return !_dialogFinished; }
    // The tap area's click: the next line, or the end after the last one; ignored while a line is being produced.
    void OnTap();
    // A choice button's click; an index outside the current choices is ignored.
    void OnChoice(int index);
    // Ends the dialog at once (the skip button, a tap after the last line).
    void FinishDialog();

    void SetHasChoiceCheckAction(std::function<void()> action) override;
    void SetMadeChoiceCheckAction(std::function<void()> action) override;

    // Editor values, read when the window is created.
    void SetHeroConfig(StoryDialogHeroConfig* heroConfig) { _heroConfig = heroConfig; }
    void SetHistory(Engine::UI::RectTransform* content, Engine::UI::RectTransform* bubbleGroup,
                    Engine::UI::LayoutElement* fakeElementBubbleGroup,
                    Engine::UI::LayoutElement* fakeElementScrollview);
    void SetTemplates(Engine::UI::RectTransform* leftBubbleProto, Engine::UI::RectTransform* rightBubbleProto,
                      Engine::UI::RectTransform* choiceProto);
    void SetGroups(Engine::UI::RectTransform* centerGroup, Engine::UI::RectTransform* leftSideGroup,
                   Engine::UI::RectTransform* rightSideGroup, Engine::UI::RectTransform* choicesGroup);
    void SetSides(Engine::UI::RectTransform* leftSidePlacement, Engine::UI::RectTransform* rightSidePlacement,
                  Engine::UI::Text* leftHeroNameText, Engine::UI::Text* rightHeroNameText,
                  std::vector<BunnerEmotionSetting> leftBunnerEmotions,
                  std::vector<BunnerEmotionSetting> rightBunnerEmotions);
    void SetSkipButton(Engine::UI::Button* skipButton, std::vector<std::string> dontSkipableDialogs);
    void SetTimes(float changeEmotionTime, float hideChoiceGroupTime, float startAnimationTime);

    Engine::UI::UIEvent<>& addBubbleEvent() { return _addBubbleEvent; }
    Engine::UI::UIEvent<>& doChoiceEvent() { return _doChoiceEvent; }

    // What a test or the debug panel reads of a running dialog.
    StoryDialogSide lastSide() const { return _cache.lastSide; }
    const std::string& leftSideHeroName() const { return _cache.leftSideHeroName; }
    const std::string& rightSideHeroName() const { return _cache.rightSideHeroName; }
    DialogHero* leftHero() const { return _cache.leftHero.Get(); }
    DialogHero* rightHero() const { return _cache.rightHero.Get(); }
    Engine::UI::RectTransform* bubble() const { return _bubble.Get(); }
    bool dialogAnimating() const { return _dialogAnimationg; }

    HALVO_FIELDS_DERIVED(
        StoryDialog, BaseWindow, HALVO_FIELD(_heroConfig, "_heroConfig"), HALVO_FIELD(_content, "_content"),
        HALVO_FIELD(_bubbleGroup, "_bubbleGroup"), HALVO_FIELD(_fakeElementBubbleGroup, "_fakeElementBubbleGroup"),
        HALVO_FIELD(_fakeElementScrollview, "_fakeElementScrollview"),
        HALVO_FIELD(_leftBubbleProto, "_leftBubbleProto"), HALVO_FIELD(_rightBubbleProto, "_rightBubbleProto"),
        HALVO_FIELD(_choiceProto, "_choiceProto"), HALVO_FIELD(_leftBunnerEmotions, "_leftBunnerEmotions"),
        HALVO_FIELD(_rightBunnerEmotions, "_rightBunnerEmotions"), HALVO_FIELD(_centerGroup, "_centerGroup"),
        HALVO_FIELD(_leftSideGroup, "_leftSideGroup"), HALVO_FIELD(_rightSideGroup, "_rightSideGroup"),
        HALVO_FIELD(_leftSidePlacement, "_leftSidePlacement"), HALVO_FIELD(_rightSidePlacement, "_rightSidePlacement"),
        HALVO_FIELD(_choicesGroup, "_choicesGroup"), HALVO_FIELD(_leftHeroNameText, "_leftHeroNameText"),
        HALVO_FIELD(_rightHeroNameText, "_rightHeroNameText"), HALVO_FIELD(_leftColorBubble, "_leftColorBubble"),
        HALVO_FIELD(_rightColorBubble, "_rightColorBubble"), HALVO_FIELD(_brightnessSilent, "_brightnessSilent"),
        HALVO_FIELD(_changeEmotionTime, "_changeEmotionTime"),
        HALVO_FIELD(_hideChoiceGroupTime, "_hideChoiceGroupTime"),
        HALVO_FIELD(_startAnimationTime, "_startAnimationTime"), HALVO_FIELD(_offsetChoiceGroup, "_offsetChoiceGroup"),
        HALVO_FIELD(_addBubbleEvent, "_addBubbleEvent"), HALVO_FIELD(_doChoiceEvent, "_doChoiceEvent"),
        HALVO_FIELD(_skipButton, "_skipButton"), HALVO_FIELD(_dontSkipableDialogs, "_dontSkipableDialogs"))

protected:
    void Init() override;

private:
    // What one dialog leaves behind: emptied when a dialog starts and when it finishes.
    struct Cache {
        std::string leftSideHeroName;
        std::string rightSideHeroName;
        Engine::ObjectRef<DialogHero> leftHero;
        Engine::ObjectRef<DialogHero> rightHero;
        StoryDialogSide lastSide = StoryDialogSide::Unknown;
        // Layout tweens jumped to their 1 s point by a tap, and tween animations a tap completes.
        std::vector<Engine::Tween::Handle> tweenerList;
        std::vector<Engine::Tween::Handle> tweenList;
    };
    // The caller's callbacks and the tutorial's hooks.
    struct Actions {
        SetStorylineAction setStorylineAction;
        GetStorylineAction getStorylineAction;
        std::function<void()> dialogFinishAction;
        std::function<void()> madeChoice;
        std::function<void()> hasChoiceTutorial;
        std::function<void()> madeChoiceTutorial;
    };

    void ResetCache();
    void EnableTap(bool enable);
    void BindStoryFunctions();
    Engine::Routine StartRoutine();
    Engine::Routine ProduceLine();
    Engine::Routine GetNextLine(std::string& text);
    // Routines take the hero by value: their frames outlive the caller's references.
    Engine::Routine PlaceHero(HeroInfo hero);
    Engine::Routine ChangeSide(StoryDialogSide side, HeroInfo hero, bool hadHero);
    void CreateBubble(const std::string& text);
    Engine::Routine BubbleLayout(double duration);
    void CreateChoiceButtons();
    Engine::Routine ChoiceRoutine();
    void DestroyChoicesAndBubble();
    void SetSpacersHeight(float height);
    // Records a layout tween, on real time.
    Engine::Tween::Handle Layout(Engine::Tween::Handle tween);
    StoryDialogSide FindSpeakerSide(const std::string& text) const;
    std::string BubbleText(const std::string& text) const;
    Engine::Tween::TweenAnimation* SideTween(StoryDialogSide side) const;

    Engine::ObjectRef<StoryDialogHeroConfig> _heroConfig;
    Engine::ObjectRef<Engine::TextAsset> _textAsset;
    Engine::ObjectRef<Engine::UI::RectTransform> _content;
    Engine::ObjectRef<Engine::UI::RectTransform> _bubbleGroup;
    Engine::ObjectRef<Engine::UI::LayoutElement> _fakeElementBubbleGroup;
    Engine::ObjectRef<Engine::UI::LayoutElement> _fakeElementScrollview;
    Engine::ObjectRef<Engine::UI::RectTransform> _leftBubbleProto;
    Engine::ObjectRef<Engine::UI::RectTransform> _rightBubbleProto;
    Engine::ObjectRef<Engine::UI::RectTransform> _choiceProto;
    std::vector<BunnerEmotionSetting> _leftBunnerEmotions;
    std::vector<BunnerEmotionSetting> _rightBunnerEmotions;
    Engine::ObjectRef<Engine::UI::RectTransform> _centerGroup;
    Engine::ObjectRef<Engine::UI::RectTransform> _leftSideGroup;
    Engine::ObjectRef<Engine::UI::RectTransform> _rightSideGroup;
    Engine::ObjectRef<Engine::UI::RectTransform> _leftSidePlacement;
    Engine::ObjectRef<Engine::UI::RectTransform> _rightSidePlacement;
    Engine::ObjectRef<Engine::UI::RectTransform> _choicesGroup;
    Engine::ObjectRef<Engine::UI::Text> _leftHeroNameText;
    Engine::ObjectRef<Engine::UI::Text> _rightHeroNameText;
    Engine::Color _leftColorBubble = Engine::Color::white();
    Engine::Color _rightColorBubble = Engine::Color::white();
    float _brightnessSilent = 0.9f;
    float _changeEmotionTime = 0.2f;
    float _hideChoiceGroupTime = 0.2f;
    float _startAnimationTime = 0.3f;
    float _offsetChoiceGroup = 50.0f;
    Engine::UI::UIEvent<> _addBubbleEvent;
    Engine::UI::UIEvent<> _doChoiceEvent;
    Engine::ObjectRef<Engine::UI::Button> _skipButton;
    std::vector<std::string> _dontSkipableDialogs;

    std::unique_ptr<Engine::Narrative::Story> _story;
    std::string _dialogName;
    Engine::ObjectRef<Engine::UI::RectTransform> _bubble;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _leftTweenAnimation;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _rightTweenAnimation;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _centerTweenAnimation;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> _showBubbleAnimation;
    Engine::ObjectRef<Engine::UI::Button> _tapButton;
    Cache _cache;
    Actions _actions;
    bool _dialogAnimationg = false;
    Runtime::DateTime _startDialogTime;
    bool _dialogFinished = true;
    // A refused "SetValue" name is logged once a dialog.
    bool _refusedNameLogged = false;
};

} // namespace UI::StoryDialog
