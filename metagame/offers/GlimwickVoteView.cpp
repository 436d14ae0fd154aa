/*
 * Runs the voting page in one of two states, which OnEnable picks from the stored vote. Without a
 * vote, clicking a vote button marks it and unlocks the action button, which carries the
 * _applyVote calls; ApplyVote then stores the choice, announces it and swaps in the _closeVote
 * calls. With a vote, the page opens locked, with the closing calls in place. OnDisable drops the
 * subscriptions and the selection, so the next OnEnable starts afresh.
 */
#include "metagame/offers/GlimwickVoteView.h"

#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/GlimwickVoteDoneEvent.h"
#include "metagame/offers/VoteButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"

#include <array>

namespace Metagame::Offers {

using Engine::Localization::LocalizationManager;

namespace {

// The fallback is static because a reference to it is returned and must outlive the call. A
// missing model reads as not voted.
const std::string& Vote(const GlimwickRewardPromoModel* model) {
    static const std::string none;
    return model ? model->voteCharacter() : none;
}

} // namespace

void GlimwickVoteView::OnEnable() {
    const std::string& vote = Vote(_rewardPromoModel.Get());
    if (vote.empty()) {
        for (const auto& ref : _voteButtons) {
            if (VoteButton* button = ref.Get()) {
                // Before a pick every button is set as chosen, so none stands apart; the first
                // click leaves only the clicked one so.
                button->SetChosen(true);
                button->ButtonClicked.Subscribe(
                    Runtime::Delegate<void(VoteButton*)>::Bind(this, &GlimwickVoteView::OnVoteButtonClicked));
            }
        }
        SetText(_votedText, LocalizationManager::GetTranslation(_notChosenLocale));
        SetText(_buttonText, LocalizationManager::GetTranslation(_buttonNotChosenLocale));
        // The apply calls are installed at once but the button stays locked, because there is
        // nothing to apply until OnVoteButtonClicked has set a choice.
        InstallAction(_applyVote);
        SetActionSprite(_inactiveButtonSprite);
        if (Engine::UI::Button* action = _actionButton.Get())
            action->SetInteractable(false);
        return;
    }
    for (const auto& ref : _voteButtons) {
        VoteButton* button = ref.Get();
        if (!button)
            continue;
        const bool chosen = button->ChosenKey() == vote;
        button->SetChosen(chosen);
        button->SetInteractable(false);
        if (chosen) {
            // With a stored vote this only records which button matches; the vote is not stored or
            // announced again.
            _currentChosenButton = button;
            ShowChosen(*button);
        }
    }
    InstallAction(_closeVote);
    SetActionSprite(_activeButtonSprite);
    if (Engine::UI::Button* action = _actionButton.Get())
        action->SetInteractable(true);
}

void GlimwickVoteView::OnDisable() {
    for (const auto& ref : _voteButtons) {
        if (VoteButton* button = ref.Get()) {
            button->SetChosen(true);
            // The delegate is bound to the same object and method as in OnEnable, which is how the
            // subscription is found. Without this step, enabling the page again before a vote
            // would subscribe on top of the old subscription.
            button->ButtonClicked.Unsubscribe(
                Runtime::Delegate<void(VoteButton*)>::Bind(this, &GlimwickVoteView::OnVoteButtonClicked));
        }
    }
    _currentChosenButton = nullptr;
}

void GlimwickVoteView::OnVoteButtonClicked(VoteButton* clicked) {
    for (const auto& ref : _voteButtons)
        if (VoteButton* button = ref.Get())
            button->SetChosen(button == clicked);
    SetActionSprite(_activeButtonSprite);
    if (Engine::UI::Button* action = _actionButton.Get())
        action->SetInteractable(true);
    _currentChosenButton = clicked;
}

void GlimwickVoteView::ApplyVote() {
    VoteButton* chosen = _currentChosenButton.Get();
    if (!chosen)
        return;
    // Locking the vote buttons keeps the selection from changing once it is about to be stored.
    for (const auto& ref : _voteButtons)
        if (VoteButton* button = ref.Get())
            button->SetInteractable(false);
    ShowChosen(*chosen);
    // The vote is stored before the event goes out, so a listener that reads the model already
    // finds it.
    if (GlimwickRewardPromoModel* model = _rewardPromoModel.Get())
        model->SetVotedCharacter(chosen->ChosenKey());
    if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
        bus->Send(GlimwickVoteDone, GlimwickVoteDoneEvent{});
    // From here on a click on the action button runs the closing calls instead of the apply calls.
    InstallAction(_closeVote);
}

void GlimwickVoteView::ShowChosen(const VoteButton& button) {
    // The order matches the placeholders of the chosen text: the translated name fills {0} and the
    // chosen key {1}.
    const std::array<std::string, 2> arguments{LocalizationManager::GetTranslation(button.NameTerm()),
                                               button.ChosenKey()};
    SetText(_votedText,
            Runtime::FormatDataText(LocalizationManager::GetTranslation(_chosenLocale), arguments, _chosenLocale));
    SetText(_buttonText, LocalizationManager::GetTranslation(_buttonChosenLocale));
}

// The action button's click becomes the calls that list names.
void GlimwickVoteView::InstallAction(const Engine::UI::UIEvent<>& action) {
    if (Engine::UI::Button* button = _actionButton.Get())
        button->onClick().CopyPersistentCallsFrom(action);
}

void GlimwickVoteView::SetActionSprite(const Engine::UI::SpriteRef& sprite) {
    Engine::UI::Button* button = _actionButton.Get();
    if (!button)
        return;
    // A button may have no target graphic; the image on its own object is used then, and with
    // neither the sprite is left alone.
    Engine::UI::Image* image = button->targetGraphic();
    if (!image)
        image = button->sceneObject().GetComponent<Engine::UI::Image>();
    if (image)
        image->SetSprite(sprite);
}

void GlimwickVoteView::SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value) {
    if (Engine::UI::Text* live = text.Get())
        live->SetText(value);
}

} // namespace Metagame::Offers
