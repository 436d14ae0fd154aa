/*
 * Init wires the two buttons, so it has to run before they can respond; Open then shows the window
 * with a localised text that stays until it is closed.
 */
#include "ui/elements/ShortMoneyPopupOnMap.h"

namespace UI::Elements {

void ShortMoneyPopupOnMap::SetParts(Engine::UI::LocalizedText* text, Engine::UI::Button* closeButton,
                                    Engine::UI::Button* toStoreButton) {
    _text = text;
    _closeButton = closeButton;
    _toStoreButton = toStoreButton;
}

void ShortMoneyPopupOnMap::Init() {
    if (auto* close = _closeButton.Get()) {
        // Clearing first keeps one handler on the button if Init runs again.
        close->onClick().RemoveAllListeners();
        close->onClick().AddListener([this] { Close(); });
    }
    if (auto* toStore = _toStoreButton.Get()) {
        toStore->onClick().RemoveAllListeners();
        toStore->onClick().AddListener([this] {
            // Closes before the event goes out, so the note is not closing over a store already
            // asked for.
            Close();
            _openWindowEvent.Invoke(Data::MapScreenState::Store, Data::FromScreen::ShortOfMoney);
        });
    }
}

void ShortMoneyPopupOnMap::Open(const UI::Metagame::LocalizedString& text) {
    BaseWindow::Open();
    if (auto* label = _text.Get())
        label->SetTerm(text.term, text.parameters);
}

} // namespace UI::Elements
