/*
 * Fills the popup from the setting that matches the requested warning kind, rewires its controls
 * and then shows it. The setters only store references; each is fetched with Get() when it is
 * used, so a missing part is skipped and the rest is still set up. The same controls serve each
 * opening, so the typed Open removes the previous caller's listeners before it adds the new ones.
 */
#include "ui/metagame/GameWarningPopup.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <utility>

namespace UI::Metagame::Windows::MainWindow {

using Engine::UI::HorizontalAlignment;
using Engine::UI::VerticalAlignment;

void GameWarningPopup::SetTexts(Engine::UI::LocalizedText* title, Engine::UI::Text* text,
                                Engine::UI::LocalizedText* locText, Engine::UI::LocalizedText* buttonText) {
    _title = title;
    _text = text;
    _locText = locText;
    _buttonText = buttonText;
}

void GameWarningPopup::SetImage(Engine::Transform* imageGroup, Engine::UI::Image* image) {
    _imageGroup = imageGroup;
    _image = image;
}

void GameWarningPopup::SetTogglePositions(Engine::Transform* withImage, Engine::Transform* withoutImage) {
    _togglePositionWithImage = withImage;
    _togglePositionWithoutImage = withoutImage;
}

void GameWarningPopup::SetControls(Engine::UI::Button* toRequestPopup, Engine::UI::Toggle* showPopup,
                                   Engine::UI::Button* cancel) {
    _toRequestPopup = toRequestPopup;
    _showPopup = showPopup;
    _cancel = cancel;
}

// Gives the cancel button a plain close with no caller's action, for a window shown without the
// typed Open.
void GameWarningPopup::Init() {
    // Replaced by the first open.
    if (auto* cancel = _cancel.Get())
        cancel->onClick().AddListener([this] { Close(); });
}

void GameWarningPopup::Open(GameWarningType gameWarningType, std::function<void()> applyAction,
                            std::function<void()> cancelAction, std::function<void(bool)> toggleShowAction) {
    // The first match wins, so a second entry for the same kind is not reached.
    const auto found = std::find_if(_warningSettings.begin(), _warningSettings.end(),
                                    [&](const auto& setting) { return setting.GameWarningType == gameWarningType; });
    // Leaves before anything is touched: texts, listeners and visibility stay as they were, and
    // none of the passed actions is kept or run.
    if (found == _warningSettings.end())
        return;
    const GameNotificationSetting& setting = *found;
    const bool hasImage = setting.HasImage;
    if (auto* group = _imageGroup.Get())
        group->sceneObject().SetActive(hasImage);
    // The sprite is cleared as well as the group hidden, so one from an earlier kind does not stay
    // on the image.
    if (auto* image = _image.Get())
        image->SetSprite(hasImage ? setting.Sprite : nullptr);
    if (auto* locText = _locText.Get())
        locText->SetTerm(setting.LocText);
    if (auto* text = _text.Get()) {
        if (hasImage)
            text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        else
            text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        text->SetCharacterSpacing(setting.CharacterSpacing);
    }
    if (auto* title = _title.Get())
        title->SetTerm(setting.LocTitle);
    if (auto* buttonText = _buttonText.Get())
        buttonText->SetTerm(setting.LocButtonText);
    if (auto* toggle = _showPopup.Get()) {
        // With no place set for this layout, the toggle stays where it was.
        if (auto* place = (hasImage ? _togglePositionWithImage : _togglePositionWithoutImage).Get())
            toggle->transform().SetPosition(place->position());
        // Cleared even when the new caller passes no action; otherwise the toggle would still
        // report to the previous one.
        toggle->onValueChanged().RemoveAllListeners();
        if (toggleShowAction)
            toggle->onValueChanged().AddListener(std::move(toggleShowAction));
    }
    if (auto* apply = _toRequestPopup.Get()) {
        apply->onClick().RemoveAllListeners();
        // The listener owns the action, since it outlives this call. An empty action leaves a
        // button that only closes.
        apply->onClick().AddListener([this, applyAction = std::move(applyAction)] {
            if (applyAction)
                applyAction();
            Close();
        });
    }
    if (auto* cancel = _cancel.Get()) {
        // This also drops the listener from Init, without which one click would call Close()
        // twice.
        cancel->onClick().RemoveAllListeners();
        cancel->onClick().AddListener([this, cancelAction = std::move(cancelAction)] {
            if (cancelAction)
                cancelAction();
            Close();
        });
    }
    // The inherited Open comes last, so the popup shows with its content and listeners already in
    // place.
    Open();
}

} // namespace UI::Metagame::Windows::MainWindow
