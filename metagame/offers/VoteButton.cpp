/*
 * Shows a vote option's translated texts and reports clicks to its listeners. It does not mark
 * itself chosen on a click; that waits for a SetChosen call.
 */
#include "metagame/offers/VoteButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"

namespace Metagame::Offers {

using Engine::Localization::LocalizationManager;

void VoteButton::Awake() {
    // Translated once, in Awake, whereas ChosenKey looks its term up on each call.
    if (Engine::UI::Text* header = _headerText.Get())
        header->SetText(LocalizationManager::GetTranslation(_headerKey));
    if (Engine::UI::Text* description = _desctiptionText.Get())
        description->SetText(LocalizationManager::GetTranslation(_descriptionKey));
}

void VoteButton::OnClick() {
    // Passing itself lets one handler serve several buttons.
    ButtonClicked.Raise(this);
}

void VoteButton::SetChosen(bool chosen) {
    for (const auto& image : _notChosenImages)
        if (Engine::UI::Image* live = image.Get())
            live->sceneObject().SetActive(!chosen);
}

void VoteButton::SetInteractable(bool interactable) {
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(interactable);
}

std::string VoteButton::ChosenKey() const {
    return LocalizationManager::GetTranslation(_chosenKey);
}

} // namespace Metagame::Offers
