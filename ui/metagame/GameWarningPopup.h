/*
 * Declares a popup whose content is data: a list of settings, one of which is picked by kind at
 * each opening, and references to the scene parts that it is written to. The setters or the field
 * list supply both, and they must be in place before the typed Open is called. The callers'
 * actions are not fields here; they live in the listeners of the controls until the next opening
 * replaces them.
 */
#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/GameNotificationSetting.h"
#include "ui/metagame/IGameWarningPopup.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <functional>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {

// A warning before an action, laid out by the settings of its kind, with a toggle that lets the player stop it.
// The toggle keeps the value the player last gave it; the callers keep their own show-again flags.
class GameWarningPopup : public BaseWindow, public IGameWarningPopup {
public:
    using BaseWindow::Open;

    // The using line above is needed because this overload would otherwise hide the inherited
    // Open, which the implementation calls at its end.
    void Open(GameWarningType gameWarningType, std::function<void()> applyAction, std::function<void()> cancelAction,
              std::function<void(bool)> toggleShowAction) override;

    // Editor values.
    void SetWarningSettings(std::vector<GameNotificationSetting> settings) { _warningSettings = std::move(settings); }
    void SetTexts(Engine::UI::LocalizedText* title, Engine::UI::Text* text, Engine::UI::LocalizedText* locText,
                  Engine::UI::LocalizedText* buttonText);
    void SetImage(Engine::Transform* imageGroup, Engine::UI::Image* image);
    void SetTogglePositions(Engine::Transform* withImage, Engine::Transform* withoutImage);
    void SetControls(Engine::UI::Button* toRequestPopup, Engine::UI::Toggle* showPopup, Engine::UI::Button* cancel);

    // Names each data member of this class, with BaseWindow as the base; keep it in step with the
    // members below.
    HALVO_FIELDS_DERIVED(GameWarningPopup, BaseWindow, HALVO_FIELD(_title, "_title"), HALVO_FIELD(_text, "_text"),
                         HALVO_FIELD(_locText, "_locText"), HALVO_FIELD(_buttonText, "_buttonText"),
                         HALVO_FIELD(_imageGroup, "_imageGroup"), HALVO_FIELD(_image, "_image"),
                         HALVO_FIELD(_togglePositionWithImage, "_togglePositionWithImage"),
                         HALVO_FIELD(_togglePositionWithoutImage, "_togglePositionWithoutImage"),
                         HALVO_FIELD(_toRequestPopup, "_toRequestPopup"), HALVO_FIELD(_showPopup, "_showPopup"),
                         HALVO_FIELD(_cancel, "_cancel"), HALVO_FIELD(_warningSettings, "_warningSettings"))

protected:
    void Init() override;

private:
    // Searched from the front by kind. While it is empty, the typed Open does nothing.
    std::vector<GameNotificationSetting> _warningSettings;
    Engine::ObjectRef<Engine::UI::LocalizedText> _title;
    // Receives only alignment and character spacing; the wording is set as a term on _locText.
    Engine::ObjectRef<Engine::UI::Text> _text;
    Engine::ObjectRef<Engine::UI::LocalizedText> _locText;
    Engine::ObjectRef<Engine::UI::LocalizedText> _buttonText;
    Engine::ObjectRef<Engine::Transform> _imageGroup;
    Engine::ObjectRef<Engine::UI::Image> _image;
    // Only the position of these two is read, to place the toggle for a layout with or without the
    // image.
    Engine::ObjectRef<Engine::Transform> _togglePositionWithImage;
    Engine::ObjectRef<Engine::Transform> _togglePositionWithoutImage;
    Engine::ObjectRef<Engine::UI::Button> _toRequestPopup;
    Engine::ObjectRef<Engine::UI::Toggle> _showPopup;
    Engine::ObjectRef<Engine::UI::Button> _cancel;
};

} // namespace UI::Metagame::Windows::MainWindow
