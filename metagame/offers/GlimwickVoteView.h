#pragma once

#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

class GlimwickRewardPromoModel;
class VoteButton;

// The cross-promotion's vote: the player picks one character and applies the choice once. The stored vote is the
// chosen key's translation at the time, so after a change of language no button matches it: the buttons then all
// stay locked and the action button only closes.
class GlimwickVoteView : public Engine::Component,
                         public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    static constexpr std::string_view GlimwickVoteDone = "Glim_Wick_Vote_Done";

    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override { _eventBus = eventBus; }
    // Stores the chosen button's vote; nothing while none is chosen.
    void ApplyVote();

    VoteButton* currentChosenButton() const { return _currentChosenButton.Get(); }

    HALVO_FIELDS(GlimwickVoteView, HALVO_FIELD(_votedText, "_votedText"), HALVO_FIELD(_voteButtons, "_voteButtons"),
                 HALVO_FIELD(_buttonText, "_buttonText"), HALVO_FIELD(_rewardPromoModel, "_rewardPromoModel"),
                 HALVO_FIELD(_notChosenLocale, "_notChosenLocale"), HALVO_FIELD(_chosenLocale, "_chosenLocale"),
                 HALVO_FIELD(_buttonNotChosenLocale, "_buttonNotChosenLocale"),
                 HALVO_FIELD(_buttonChosenLocale, "_buttonChosenLocale"), HALVO_FIELD(_actionButton, "_actionButton"),
                 HALVO_FIELD(_activeButtonSprite, "_activeButtonSprite"),
                 HALVO_FIELD(_inactiveButtonSprite, "_inactiveButtonSprite"), HALVO_FIELD(_applyVote, "_applyVote"),
                 HALVO_FIELD(_closeVote, "_closeVote"))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVoteButtonClicked(VoteButton* button);
    // The texts of a chosen vote: the voted text names the character, the caption closes.
    void ShowChosen(const VoteButton& button);
    void InstallAction(const Engine::UI::UIEvent<>& action);
    void SetActionSprite(const Engine::UI::SpriteRef& sprite);
    void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value);

    Engine::ObjectRef<Engine::UI::Text> _votedText;
    std::vector<Engine::ObjectRef<VoteButton>> _voteButtons;
    Engine::ObjectRef<Engine::UI::Text> _buttonText;
    Engine::ObjectRef<GlimwickRewardPromoModel> _rewardPromoModel;
    std::string _notChosenLocale;
    // {0}: the character's name, {1}: the stored vote.
    std::string _chosenLocale;
    std::string _buttonNotChosenLocale;
    std::string _buttonChosenLocale;
    Engine::ObjectRef<Engine::UI::Button> _actionButton;
    Engine::UI::SpriteRef _activeButtonSprite;
    Engine::UI::SpriteRef _inactiveButtonSprite;
    Engine::UI::UIEvent<> _applyVote;
    Engine::UI::UIEvent<> _closeVote;
    Engine::ObjectRef<VoteButton> _currentChosenButton;
    Engine::InterfaceRef<Halvo::Game::Patterns::IEventBus> _eventBus;
};

} // namespace Metagame::Offers
