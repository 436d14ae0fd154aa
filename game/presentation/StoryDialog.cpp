/*
 * Runs a story as a chain of coroutines. StartDialog loads the script and launches the first line;
 * after that a tap or a choice launches the next one, until the story cannot continue and
 * FinishDialog tears the window down. Producing a line reads the text and tags, swaps heroes where
 * needed, picks the speaker, then makes the bubble and any choice buttons. _dialogAnimationg is
 * the gate between these steps: while it is set, taps are dropped. _cache carries the side names,
 * the speaker and the running tweens from one line to the next.
 */
#include "game/presentation/StoryDialog.h"

#include "game/presentation/SideDialogHero.h"

#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/narrative/Story.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/bundles/AssetBundleUtils.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace UI::StoryDialog {

namespace {

constexpr std::size_t kMaxStorylineNameLength = 64;

// The names a script may write into the saved storyline values: letters, digits and '_', 1 to 64 of them.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > kMaxStorylineNameLength)
        return false;
    // Works on raw bytes and ignores the locale, so each byte of a multi-byte UTF-8 letter fails
    // and the name is refused.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The first code point of a UTF-8 tag; the emotion letters are two-byte sequences.
EmotionType EmotionOfTag(const std::string& tag) {
    if (tag.empty())
        return EmotionType::Neutral;
    // Without the unsigned cast a byte from 0x80 up could be negative and pass the ASCII test
    // below.
    const auto lead = static_cast<unsigned char>(tag[0]);
    if (lead < 0x80)
        return static_cast<EmotionType>(lead);
    // Five bits of the first byte and six of the second make the code point: bytes D0 A0 give 0x10
    // << 6 = 0x400, plus 0x20, so 0x420. The size test keeps a cut-off sequence from reading past
    // its end.
    if ((lead & 0xE0) == 0xC0 && tag.size() >= 2)
        return static_cast<EmotionType>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(tag[1]) & 0x3F));
    // Longer sequences, stray continuation bytes and cut-off pairs all count as no emotion.
    return EmotionType::Neutral;
}

std::string Trim(const std::string& text) {
    constexpr const char* kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // All-blank text has to leave here: substr throws when its start is npos.
    if (first == std::string::npos)
        return {};
    // For "  Hi \n" the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

void RemoveAll(std::string& text, const std::string& part) {
    // An empty part is found at every position and erases nothing, so the loop below would never
    // end.
    if (part.empty())
        return;
    // The search goes on from the cut and does not look back, so a match formed by the join stays:
    // removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

void DestroyChildren(Engine::Transform* parent) {
    if (!parent)
        return;
    // Goes from the last child down, so the remaining indices hold whether a child leaves its
    // parent at once or later.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(&parent->GetChild(i)->sceneObject());
}

// The authored tween of a group, made on real time when it has none.
Engine::Tween::Handle RealTimeTween(Engine::Tween::TweenAnimation* animation) {
    // Callers use the result without a check, so a group without an animation gets an empty handle
    // instead of a null pointer.
    if (!animation)
        return {};
    Engine::Tween::Handle tween = animation->CreateTween();
    tween.SetUpdate(true);
    return tween;
}

Engine::Tween::Handle ScaleY(Engine::Transform& transform, float end, double duration) {
    Engine::Transform* target = &transform;
    return Engine::Tween::To<float>([target] { return target->localScale().y; },
                                    [target](float y) {
                                        // The scale is read afresh at each step and only y is
                                        // replaced, so changes made to x and z meanwhile are kept.
                                        // The callbacks hold a bare pointer, so the transform has
                                        // to outlive the tween's steps.
                                        Engine::Vector3 scale = target->localScale();
                                        scale.y = y;
                                        target->SetLocalScale(scale);
                                    },
                                    end, duration)
        .SetTarget(transform);
}

Engine::Tween::Handle PreferredSize(Engine::UI::LayoutElement& element, Engine::Vector2 end, double duration) {
    Engine::UI::LayoutElement* target = &element;
    return Engine::Tween::To<Engine::Vector2>(
               [target] {
                   return Engine::Vector2{target->preferredWidth(), target->preferredHeight()};
               },
               [target](Engine::Vector2 size) {
                   target->SetPreferredWidth(size.x);
                   target->SetPreferredHeight(size.y);
               },
               end, duration)
        .SetTarget(element);
}

Engine::Vector2 SizeOf(const Engine::UI::RectTransform* rect) {
    // A missing rect counts as zero size, so BubbleLayout can add up sizes without checking each
    // group.
    if (!rect)
        return {};
    const auto bounds = rect->rect();
    return {bounds.width, bounds.height};
}

} // namespace

// Defined here and not in the header, where Story is only declared: the unique_ptr needs the
// complete type to destroy it.
StoryDialog::StoryDialog() = default;
StoryDialog::~StoryDialog() = default;

// Looks up the components that the dialogs reuse. The side, center and bubble groups must be
// assigned before this runs, as their animations are read once here; a missing group just leaves
// its animation null.
void StoryDialog::Init() {
    auto animationOf = [](Engine::UI::RectTransform* group) {
        return group ? group->GetComponent<Engine::Tween::TweenAnimation>() : nullptr;
    };
    _leftTweenAnimation = animationOf(_leftSideGroup.Get());
    _rightTweenAnimation = animationOf(_rightSideGroup.Get());
    _centerTweenAnimation = animationOf(_centerGroup.Get());
    _showBubbleAnimation = animationOf(_bubbleGroup.Get());
    _tapButton = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* tap = _tapButton.Get())
        tap->onClick().AddListener([self = Engine::ObjectRef<StoryDialog>(this)] {
            // The listener keeps a reference that is looked up at each click, not a bare this, so
            // a click after the window is gone does nothing.
            if (StoryDialog* dialog = self.Get())
                dialog->OnTap();
        });
    _cache.lastSide = StoryDialogSide::Left;
}

void StoryDialog::StartDialog(const Engine::TextAsset& textAsset, SetStorylineAction setStorylineAction,
                              GetStorylineAction getStorylineAction, std::function<void()> dialogFinishAction,
                              std::function<void()> madeChoice) {
    // Names and heroes of the previous dialog must go first, or they could claim the new story's
    // lines.
    ResetCache();
    EnableTap(false);
    _dialogFinished = false;
    _startDialogTime = Halvo::Core::TimeUtils::GameDateTime::Now();
    if (Engine::UI::RectTransform* content = _content.Get())
        DestroyChildren(&content->transform());

    // The reference type holds a non-const pointer; the asset itself is only read here.
    _textAsset = const_cast<Engine::TextAsset*>(&textAsset);
    _dialogName = textAsset.name();
    _refusedNameLogged = false;
    auto loaded = Engine::Narrative::Story::Load(textAsset.text());
    const std::string error = loaded.message();
    _story = loaded.Ok() ? std::move(loaded).value() : nullptr;
    // Binding before the callbacks are stored below is fine: the bound functions read _actions
    // when the script calls them, and the first line is only read in StartRoutine.
    if (_story)
        BindStoryFunctions();

    // Stored before the load result is checked, because FinishDialog takes the finish callback
    // from here on a failed load too. The two tutorial hooks are left as they are; they have their
    // own setters.
    _actions.setStorylineAction = std::move(setStorylineAction);
    _actions.getStorylineAction = std::move(getStorylineAction);
    _actions.dialogFinishAction = std::move(dialogFinishAction);
    _actions.madeChoice = std::move(madeChoice);

    if (!_story) {
        // The caller still gets its finish: the battle's pause and input come back.
        Runtime::Log::Error("StoryDialog: the story '" + _dialogName + "' does not load (" + error +
                            "); the dialog ends at once");
        FinishDialog();
        return;
    }

    if (Engine::UI::Button* skip = _skipButton.Get()) {
        const bool protectedDialog = std::find(_dontSkipableDialogs.begin(), _dontSkipableDialogs.end(), _dialogName) !=
                                     _dontSkipableDialogs.end();
        // Set both ways, since the window is reused: a protected dialog hides the button and the
        // next ordinary one brings it back. The asset name must equal the listed name exactly.
        skip->sceneObject().SetActive(!protectedDialog);
    }
    Open();
    RealTimeTween(_centerTweenAnimation.Get()).PlayForward();

    // Ends the routines of a dialog that was still running, so two of them never produce lines
    // side by side. It has to come before the start, or the new routine would be stopped as well.
    StopAllCoroutines();
    StartCoroutine(StartRoutine());
}

// The functions capture this, which holds because the story that keeps them is owned by this
// dialog.
void StoryDialog::BindStoryFunctions() {
    _story->BindExternalFunction(
        "SetValue", Engine::Narrative::Story::SetFunction([this](const std::string& name, int value) {
            if (!IsPlainName(name)) {
                // A script may repeat a bad write on many lines, so only the first one in a dialog
                // is logged, with the name cut to 64 bytes. The story itself goes on as if the
                // write had been made.
                if (!_refusedNameLogged)
                    Runtime::Log::Error("StoryDialog: the story '" + _dialogName + "' may not set the value '" +
                                        name.substr(0, kMaxStorylineNameLength) +
                                        "': names are letters, digits and '_', at most 64; the write is refused");
                _refusedNameLogged = true;
                return;
            }
            if (_actions.setStorylineAction)
                _actions.setStorylineAction(name, value);
        }));
    _story->BindExternalFunction("GetValue", Engine::Narrative::Story::GetFunction([this](const std::string& name) {
                                     // Without a getter the script reads 0, so its conditions
                                     // still evaluate.
                                     return _actions.getStorylineAction ? _actions.getStorylineAction(name) : 0;
                                 }));
}

Engine::Routine StoryDialog::StartRoutine() {
    // Set before the opening wait, so that a tap arriving by any route cannot start a second line
    // next to the first.
    _dialogAnimationg = true;
    co_await Engine::WaitForSecondsRealtime{_startAnimationTime};
    co_await ProduceLine();
    // A first line with choices keeps the tap off: a tap there would end the story.
    EnableTap(!_story || _story->currentChoices().empty());
}

// One full turn of the dialog, from the script's next text to a laid-out bubble. The text lives in
// this routine's frame, so GetNextLine can fill it by reference across its own waits.
Engine::Routine StoryDialog::ProduceLine() {
    std::string text;
    co_await GetNextLine(text);
    text = Trim(text);
    CreateBubble(text);
    const Engine::Tween::Handle showBubble = RealTimeTween(_showBubbleAnimation.Get());
    co_await BubbleLayout(showBubble.duration(true));
    // Taps count again from here. The spacer tweens of BubbleLayout are started but not awaited,
    // so they may still be running; OnTap moves them forward.
    _dialogAnimationg = false;
}

Engine::Routine StoryDialog::GetNextLine(std::string& text) {
    // At the end of the story the text stays empty and the speaker is left unchanged.
    if (!_story || !_story->canContinue())
        co_return;
    text = _story->Continue();
    // Such a line is answered by a button only. ChoiceRoutine turns the tap on again.
    if (!_story->currentChoices().empty())
        EnableTap(false);

    std::vector<StoryDialogSide> sides;
    std::vector<std::string> tags = _story->currentTags();
    // Tags are read from last to first and each side is filled once, so the last hero tag of a
    // side wins. Hero tags are erased even when their side is taken, and what remains are
    // emotions. With L1 and L2 both on the left, the tags L1, e, L2 place L2, drop L1 and leave e.
    // Erasing at i keeps the lower indices valid.
    for (std::size_t i = tags.size(); i-- > 0;) {
        const HeroInfo* found = nullptr;
        if (const StoryDialogHeroConfig* config = _heroConfig.Get())
            for (const HeroInfo& info : config->HeroInfos())
                if (info.TagSide == tags[i]) {
                    found = &info;
                    break;
                }
        if (!found)
            continue;
        if (std::find(sides.begin(), sides.end(), found->Side) == sides.end()) {
            sides.push_back(found->Side);
            co_await PlaceHero(*found);
        }
        tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Must follow the hero placement, which updates the names searched for here.
    _cache.lastSide = FindSpeakerSide(text);
    DialogHero* speaker = _cache.lastSide == StoryDialogSide::Left    ? _cache.leftHero.Get()
                          : _cache.lastSide == StoryDialogSide::Right ? _cache.rightHero.Get()
                                                                      : nullptr;
    // The first leftover tag in script order counts. A line without one returns the speaker to
    // Neutral, so an emotion does not carry over.
    if (speaker)
        speaker->ChangeEmotion(tags.empty() ? EmotionType::Neutral : EmotionOfTag(tags.front()));
}

StoryDialogSide StoryDialog::FindSpeakerSide(const std::string& text) const {
    const std::string& left = _cache.leftSideHeroName;
    const std::string& right = _cache.rightSideHeroName;
    // An empty name is in every text: it never claims a line, on either side.
    if (text.empty() || left.empty())
        return _cache.lastSide;
    // The left name is tried first, so a line with both names belongs to the left hero.
    if (text.find(left) != std::string::npos)
        return StoryDialogSide::Left;
    // With only the left hero named, a line without that name stays with the previous speaker.
    if (right.empty())
        return _cache.lastSide;
    // With "Ann" on the left and "Bob" on the right, "Bob: hi" gives Right, and "hi" gives
    // Unknown, for which no hero changes emotion and no bubble is made.
    return text.find(right) != std::string::npos ? StoryDialogSide::Right : StoryDialogSide::Unknown;
}

Engine::Routine StoryDialog::PlaceHero(HeroInfo hero) {
    if (hero.Side != StoryDialogSide::Left && hero.Side != StoryDialogSide::Right)
        co_return;
    std::string& sideName = hero.Side == StoryDialogSide::Left ? _cache.leftSideHeroName : _cache.rightSideHeroName;
    // A hero tagged again on later lines stays in place, without a reload or a new entrance.
    if (sideName == hero.HeroStartDialog)
        co_return;
    // The name is stored before the figure is loaded, so lines still find their side when the load
    // fails, and the next line does not try again.
    sideName = hero.HeroStartDialog;
    // Read before ChangeSide clears the reference: it tells whether someone has to move out first.
    const bool hadHero = (hero.Side == StoryDialogSide::Left ? _cache.leftHero : _cache.rightHero) != nullptr;
    co_await ChangeSide(hero.Side, hero, hadHero);
}

Engine::Routine StoryDialog::ChangeSide(StoryDialogSide side, HeroInfo hero, bool hadHero) {
    // Without a content package only the side's name changes; the figure standing there is kept.
    if (hero.AssetBundle.empty())
        co_return;
    const bool left = side == StoryDialogSide::Left;
    Engine::Tween::Handle sideTween = RealTimeTween(SideTween(side));
    // The old hero moves out completely before the figure is destroyed below. An empty side skips
    // this and goes straight to the entrance.
    if (hadHero && sideTween.IsActive()) {
        _cache.tweenList.push_back(sideTween);
        sideTween.PlayBackwards();
        while (sideTween.IsPlaying())
            co_await Engine::NextFrame{};
    }

    Engine::UI::RectTransform* placement = left ? _leftSidePlacement.Get() : _rightSidePlacement.Get();
    Engine::ObjectRef<DialogHero>& sideHero = left ? _cache.leftHero : _cache.rightHero;
    // Cleared before the children are destroyed, so the cache does not point at a removed figure
    // and a failed load leaves the side without a hero.
    sideHero = nullptr;
    if (placement) {
        DestroyChildren(&placement->transform());
        Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetAssetBundle(hero.AssetBundle);
        auto* figure = AssetBundles::AssetBundleUtils::LoadComponentProto<SideDialogHero>(bundle, hero.HeroProtoName,
                                                                                          &placement->transform());
        // The body hangs under a transform of the figure, so the figure has to load first. Only a
        // loaded body makes the side count as occupied.
        DialogHero* body = figure ? AssetBundles::AssetBundleUtils::LoadComponentProto<DialogHero>(
                                        bundle, hero.BaseHeroProtoName, figure->GetHeroTransform())
                                  : nullptr;
        if (body) {
            body->Init(_changeEmotionTime, left ? _leftBunnerEmotions : _rightBunnerEmotions);
            body->SetExternalHeroNameText(left ? _leftHeroNameText.Get() : _rightHeroNameText.Get());
            sideHero = body;
        } else {
            Runtime::Log::Warning("StoryDialog: no figure '" + hero.HeroProtoName + "' with body '" +
                                  hero.BaseHeroProtoName + "' in the content package '" + hero.AssetBundle +
                                  "'; the side stays empty");
        }
    }

    if (sideTween.IsActive()) {
        sideTween.Restart(true);
        // Waits for half of the entrance only, so the line appears while the hero is still moving:
        // a 0.5 s tween holds it back for 0.25 s.
        co_await Engine::WaitForSecondsRealtime{sideTween.duration(true) / 2.0};
    }
}

void StoryDialog::CreateBubble(const std::string& text) {
    Engine::UI::RectTransform* proto = _cache.lastSide == StoryDialogSide::Left    ? _leftBubbleProto.Get()
                                       : _cache.lastSide == StoryDialogSide::Right ? _rightBubbleProto.Get()
                                                                                   : nullptr;
    Engine::UI::RectTransform* group = _bubbleGroup.Get();
    // Without a speaking side, a template or a group there is no bubble, and addBubbleEvent does
    // not fire.
    if (!proto || !group)
        return;
    Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), &group->transform(), false);
    // Kept so that the next tap can move this bubble into the history.
    _bubble = copy ? copy->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!copy)
        return;
    if (auto* field = copy->GetComponentInChildren<Engine::UI::Text>(true))
        field->SetText(BubbleText(text));

    // Unknown has already returned above, so not left means right. The speaker gets full
    // brightness and the other hero _brightnessSilent, 0.9 by default.
    const bool leftSpeaks = _cache.lastSide == StoryDialogSide::Left;
    if (DialogHero* leftHero = _cache.leftHero.Get())
        leftHero->SetBrightness(leftSpeaks ? 1.0f : _brightnessSilent);
    if (DialogHero* rightHero = _cache.rightHero.Get())
        rightHero->SetBrightness(leftSpeaks ? _brightnessSilent : 1.0f);
    _addBubbleEvent.Invoke();
}

std::string StoryDialog::BubbleText(const std::string& text) const {
    std::string shown = text;
    // The names mark the speaker for FindSpeakerSide and are not shown, so each occurrence is cut,
    // also in mid-sentence. A side without a name removes nothing.
    RemoveAll(shown, _cache.leftSideHeroName);
    RemoveAll(shown, _cache.rightSideHeroName);
    return shown;
}

// Shows the bubble and grows the spacers to make room for it and the choices. The duration is that
// of the bubble's own animation, so both end together when started together.
Engine::Routine StoryDialog::BubbleLayout(double duration) {
    if (Engine::Tween::TweenAnimation* showBubble = _showBubbleAnimation.Get()) {
        Engine::Tween::Handle tween = RealTimeTween(showBubble);
        // The same authored animation serves each bubble, so it has to go back to its start before
        // playing.
        tween.Rewind();
        tween.Play();
        _cache.tweenList.push_back(tween);
    }
    float offset = 0.0f;
    const bool hasChoices = _story && !_story->currentChoices().empty();
    Engine::UI::RectTransform* choices = _choicesGroup.Get();
    if (hasChoices) {
        if (_actions.hasChoiceTutorial)
            _actions.hasChoiceTutorial();
        if (choices) {
            // Flattened before the buttons are made, so the group unfolds from nothing.
            // ChoiceRoutine also leaves it at zero height and faded out, which the two tweens
            // below undo.
            choices->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
            Layout(ScaleY(choices->transform(), 1.0f, _hideChoiceGroupTime));
            if (auto* canvasGroup = choices->GetComponent<Engine::UI::CanvasGroup>())
                Layout(Engine::Tween::Fade(*canvasGroup, 1.0f, _hideChoiceGroupTime));
        }
        CreateChoiceButtons();
        if (Engine::UI::LayoutElement* spacer = _fakeElementBubbleGroup.Get())
            spacer->transform().SetSiblingIndex(1);
        // New buttons have no final size yet. The frame end, the forced rebuild and the second
        // frame end let the layout settle before the group is measured.
        co_await Engine::WaitForEndOfFrame{};
        if (auto* root = GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
        co_await Engine::WaitForEndOfFrame{};
        if (Engine::UI::LayoutElement* spacer = _fakeElementBubbleGroup.Get())
            Layout(PreferredSize(*spacer, SizeOf(_choicesGroup.Get()), duration));
        offset += _offsetChoiceGroup;
    }
    co_await Engine::WaitForEndOfFrame{};
    if (Engine::UI::LayoutElement* spacer = _fakeElementScrollview.Get()) {
        const Engine::Vector2 bubble = SizeOf(_bubble.Get());
        const Engine::Vector2 choiceSize = SizeOf(_choicesGroup.Get());
        // The room needed is the bubble plus the choices plus the offset, which is zero without
        // choices: a bubble 80 high and choices 120 high with the default offset of 50 give 250.
        Layout(PreferredSize(*spacer, {bubble.x + choiceSize.x, bubble.y + choiceSize.y + offset}, duration));
    }
}

void StoryDialog::CreateChoiceButtons() {
    Engine::UI::RectTransform* proto = _choiceProto.Get();
    Engine::UI::RectTransform* group = _choicesGroup.Get();
    if (!proto || !group || !_story)
        return;
    for (const Engine::Narrative::Choice& choice : _story->currentChoices()) {
        Engine::SceneObject* copy = Engine::Object::Instantiate(&proto->sceneObject(), &group->transform(), false);
        if (!copy)
            continue;
        if (auto* button = copy->GetComponent<Engine::UI::Button>()) {
            // Copied out, because the listener runs long after this loop and the story's choice
            // list may have changed by then.
            const int index = choice.index;
            button->onClick().AddListener([self = Engine::ObjectRef<StoryDialog>(this), index] {
                if (StoryDialog* dialog = self.Get())
                    dialog->OnChoice(index);
            });
        }
        if (auto* field = copy->GetComponentInChildren<Engine::UI::Text>(true))
            field->SetText(choice.text);
    }
}

void StoryDialog::OnChoice(int index) {
    // Checked against the story's choices at the moment of the click, not those present when the
    // button was made.
    if (!_story || index < 0 || index >= static_cast<int>(_story->currentChoices().size()))
        return;
    if (_actions.madeChoice)
        _actions.madeChoice();
    if (_actions.madeChoiceTutorial)
        _actions.madeChoiceTutorial();
    _doChoiceEvent.Invoke();
    // The callbacks and the event above run while the story still stands at the choice; only then
    // does it move on.
    _story->ChooseChoiceIndex(index);
    StartCoroutine(ChoiceRoutine());
}

Engine::Routine StoryDialog::ChoiceRoutine() {
    Engine::UI::RectTransform* choices = _choicesGroup.Get();
    auto* canvasGroup = choices ? choices->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
    if (canvasGroup) {
        // These tweens are awaited below and not recorded through Layout, so they need SetUpdate
        // themselves to run while the battle is paused.
        if (Engine::UI::RectTransform* bubbleGroup = _bubbleGroup.Get())
            ScaleY(bubbleGroup->transform(), 0.0f, _hideChoiceGroupTime).SetUpdate(true);
        ScaleY(choices->transform(), 0.0f, _hideChoiceGroupTime).SetUpdate(true);
        Engine::Tween::Fade(*canvasGroup, 0.0f, _hideChoiceGroupTime).SetUpdate(true);
        for (Engine::UI::LayoutElement* spacer : {_fakeElementBubbleGroup.Get(), _fakeElementScrollview.Get()})
            if (spacer)
                PreferredSize(*spacer, {0.0f, 0.0f}, _hideChoiceGroupTime).SetUpdate(true);
        co_await Engine::WaitForSecondsRealtime{_hideChoiceGroupTime};
        // The answered bubble is destroyed here, so OnTap finds none to move and the line does not
        // enter the history.
        DestroyChoicesAndBubble();
    }
    EnableTap(true);
    // Going through OnTap lets a choice that leads nowhere further end the dialog the same way as
    // a tap.
    OnTap();
}

void StoryDialog::OnTap() {
    if (_dialogAnimationg)
        return;
    if (!_story || !_story->canContinue()) {
        FinishDialog();
        return;
    }
    _dialogAnimationg = true;
    // Tweens are settled before the spacers are set to zero, or a running one would write its
    // height over that. The 1 s point lies beyond the end of a default 0.2 s tween.
    for (Engine::Tween::Handle& tween : _cache.tweenerList)
        tween.Goto(1.0);
    _cache.tweenerList.clear();
    for (Engine::Tween::Handle& tween : _cache.tweenList)
        tween.Complete();
    _cache.tweenList.clear();

    SetSpacersHeight(0.0f);
    if (Engine::UI::RectTransform* bubble = _bubble.Get()) {
        if (Engine::UI::RectTransform* content = _content.Get())
            bubble->transform().SetParent(&content->transform(), false);
        // lastSide still names the speaker of the bubble being moved; the next line may change it,
        // so the color is set before ProduceLine starts.
        if (auto* image = bubble->GetComponent<Engine::UI::Image>())
            image->SetColor(_cache.lastSide == StoryDialogSide::Left ? _leftColorBubble : _rightColorBubble);
    }
    StartCoroutine(ProduceLine());
}

void StoryDialog::FinishDialog() {
    // A line still being produced would place its bubble in the closed window.
    StopAllCoroutines();
    DestroyChoicesAndBubble();
    SetSpacersHeight(0.0f);
    for (Engine::Tween::TweenAnimation* animation :
         {_leftTweenAnimation.Get(), _rightTweenAnimation.Get(), _centerTweenAnimation.Get()})
        RealTimeTween(animation).PlayBackwards();
    // Comes after the coroutines are stopped, as a running line holds references into the cache.
    ResetCache();
    Close();

    // Moved into a local, so the callback stays alive during its own call even if that call
    // replaces the stored one.
    if (auto finish = std::move(_actions.dialogFinishAction))
        finish();
    if (Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetStoryDialogAssetBundle())
        bundle->Unload(true);
    // The asset came from the package just unloaded, so the reference is dropped. The report below
    // uses _dialogName, which is a copy.
    _textAsset = nullptr;

    using Data::TarvexAnalytics;
    // Counted from StartDialog, so it includes the opening wait. A story that failed to load is
    // reported too, with a time near zero.
    const double playTime = (Halvo::Core::TimeUtils::GameDateTime::Now() - _startDialogTime).TotalSeconds();
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::FinishStoryDialogEvent))
        ->AddParam(TarvexAnalytics::DialogIDParam, _dialogName)
        .AddParam(TarvexAnalytics::PlayTimeParam, static_cast<float>(playTime))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);

    // Set near the end, so HasDialog still answers true inside the finish callback.
    _dialogFinished = true;
    EnableTap(false);
}

void StoryDialog::SetHasChoiceCheckAction(std::function<void()> action) {
    // Called for each line with choices, before its buttons are made, and kept from one dialog to
    // the next.
    _actions.hasChoiceTutorial = std::move(action);
}

void StoryDialog::SetMadeChoiceCheckAction(std::function<void()> action) {
    // Called after the caller's own madeChoice, before the story takes the choice.
    _actions.madeChoiceTutorial = std::move(action);
}

void StoryDialog::ResetCache() {
    // Only the references to the heroes go. Their figures stay in the placements until ChangeSide
    // next fills that side.
    _cache = Cache{};
}

void StoryDialog::EnableTap(bool enable) {
    // Affects clicks on the button alone; a direct OnTap call, as in ChoiceRoutine, is held back
    // only by _dialogAnimationg.
    if (Engine::UI::Button* tap = _tapButton.Get())
        tap->SetInteractable(enable);
}

void StoryDialog::DestroyChoicesAndBubble() {
    if (Engine::UI::RectTransform* choices = _choicesGroup.Get())
        DestroyChildren(&choices->transform());
    if (Engine::UI::RectTransform* bubble = _bubble.Get())
        Engine::Object::Destroy(&bubble->sceneObject());
    // Only the current bubble is removed. Earlier ones were moved under _content and stay there
    // until the next StartDialog.
    _bubble = nullptr;
}

void StoryDialog::SetSpacersHeight(float height) {
    for (Engine::UI::LayoutElement* spacer : {_fakeElementBubbleGroup.Get(), _fakeElementScrollview.Get()})
        if (spacer)
            spacer->SetPreferredHeight(height);
}

Engine::Tween::Handle StoryDialog::Layout(Engine::Tween::Handle tween) {
    // Only tweens recorded here are moved forward by the next tap, so a spacer tween started
    // without it would keep running into the following line.
    tween.SetUpdate(true);
    _cache.tweenerList.push_back(tween);
    return tween;
}

Engine::Tween::TweenAnimation* StoryDialog::SideTween(StoryDialogSide side) const {
    // Anything but Left means the right side here; PlaceHero lets only those two through.
    return side == StoryDialogSide::Left ? _leftTweenAnimation.Get() : _rightTweenAnimation.Get();
}

void StoryDialog::SetHistory(Engine::UI::RectTransform* content, Engine::UI::RectTransform* bubbleGroup,
                             Engine::UI::LayoutElement* fakeElementBubbleGroup,
                             Engine::UI::LayoutElement* fakeElementScrollview) {
    _content = content;
    _bubbleGroup = bubbleGroup;
    _fakeElementBubbleGroup = fakeElementBubbleGroup;
    _fakeElementScrollview = fakeElementScrollview;
}

void StoryDialog::SetTemplates(Engine::UI::RectTransform* leftBubbleProto, Engine::UI::RectTransform* rightBubbleProto,
                               Engine::UI::RectTransform* choiceProto) {
    _leftBubbleProto = leftBubbleProto;
    _rightBubbleProto = rightBubbleProto;
    _choiceProto = choiceProto;
}

void StoryDialog::SetGroups(Engine::UI::RectTransform* centerGroup, Engine::UI::RectTransform* leftSideGroup,
                            Engine::UI::RectTransform* rightSideGroup, Engine::UI::RectTransform* choicesGroup) {
    // Init reads the animations of the center and side groups, so a group set after it plays none.
    _centerGroup = centerGroup;
    _leftSideGroup = leftSideGroup;
    _rightSideGroup = rightSideGroup;
    _choicesGroup = choicesGroup;
}

void StoryDialog::SetSides(Engine::UI::RectTransform* leftSidePlacement, Engine::UI::RectTransform* rightSidePlacement,
                           Engine::UI::Text* leftHeroNameText, Engine::UI::Text* rightHeroNameText,
                           std::vector<BunnerEmotionSetting> leftBunnerEmotions,
                           std::vector<BunnerEmotionSetting> rightBunnerEmotions) {
    _leftSidePlacement = leftSidePlacement;
    _rightSidePlacement = rightSidePlacement;
    _leftHeroNameText = leftHeroNameText;
    _rightHeroNameText = rightHeroNameText;
    _leftBunnerEmotions = std::move(leftBunnerEmotions);
    _rightBunnerEmotions = std::move(rightBunnerEmotions);
}

void StoryDialog::SetSkipButton(Engine::UI::Button* skipButton, std::vector<std::string> dontSkipableDialogs) {
    _skipButton = skipButton;
    _dontSkipableDialogs = std::move(dontSkipableDialogs);
}

void StoryDialog::SetTimes(float changeEmotionTime, float hideChoiceGroupTime, float startAnimationTime) {
    // All three are in seconds. The hide time also drives the unfolding of the choices, and the
    // start time delays the first line only.
    _changeEmotionTime = changeEmotionTime;
    _hideChoiceGroupTime = hideChoiceGroupTime;
    _startAnimationTime = startAnimationTime;
}

} // namespace UI::StoryDialog
