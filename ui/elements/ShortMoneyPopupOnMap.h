/*
 * Declares a popup window that can also be used through the IShortMoneyPopup interface. It holds
 * references to its text and two buttons, set through SetParts, and owns the event with which it
 * asks for another window.
 */
#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IShortMoneyPopup.h"
#include "ui/metagame/LocalizedString.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"

namespace UI::Elements {

// The map's not-enough-money popup; its store button routes the map to the store, noting the shortage.
class ShortMoneyPopupOnMap : public UI::Metagame::Windows::MainWindow::BaseWindow,
                             public UI::Metagame::Windows::MainWindow::IShortMoneyPopup {
public:
    using BaseWindow::Open;

    // The using line above keeps the base class's Open overloads callable on this type; without it
    // this override would hide them.
    void Open(const UI::Metagame::LocalizedString& text) override;

    // Refers to this popup's own member, so the reference must not be kept longer than the popup.
    UI::Metagame::OpenWindowWithFromEvent& openWindowEvent() { return _openWindowEvent; }

    // Editor values.
    void SetParts(Engine::UI::LocalizedText* text, Engine::UI::Button* closeButton, Engine::UI::Button* toStoreButton);

    HALVO_FIELDS_DERIVED(ShortMoneyPopupOnMap, BaseWindow, HALVO_FIELD(_text, "_text"),
                         HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_toStoreButton, "_toStoreButton"),
                         HALVO_FIELD(_openWindowEvent, "_openWindowEvent"))

protected:
    void Init() override;

private:
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    Engine::ObjectRef<Engine::UI::Button> _toStoreButton;
    UI::Metagame::OpenWindowWithFromEvent _openWindowEvent;
};

} // namespace UI::Elements
