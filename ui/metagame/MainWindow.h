/*
 * Declares the host window that maps screen states to tab pages and reports its opening and
 * closing. The editor values supply tabs, bottom bar and close button; Inject supplies the senders
 * for the side panel events; Start completes the links. Tabs therefore have to be set before
 * Start, which gives the buttons their click actions.
 */
#pragma once

#include "ui/framework/IEventSender.h"
#include "ui/framework/LeftPanelVisibleEvent.h"
#include "ui/framework/RightPanelVisibleEvent.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/BottomBarTab.h"
#include "ui/metagame/CloseButton.h"
#include "ui/metagame/IGlobalMapProvider.h"

#include "core/patterns/IInject.h"
#include "data/global/FromScreen.h"
#include "data/global/MapScreenState.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <vector>

namespace UI::Metagame::Windows::MainWindow {

// The host of every tab page of the map screen, with its bottom bar. While it is open the map is switched off and
// both side panels hide; closing it brings them back.
class MainWindow
    : public BaseWindow,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<IEventSender<LeftPanelVisibleEvent>>>,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<IEventSender<RightPanelVisibleEvent>>> {
public:
    using BaseWindow::Close;
    using BaseWindow::IsWindowOpened;
    using BaseWindow::Open;

    void OpenByType(Data::MapScreenState windowType);
    void OpenByType(Data::MapScreenState windowType, Data::FromScreen fromScreen);
    // Asks the page of the tab that the tab loop would open for the state.
    bool IsWindowOpened(Data::MapScreenState state) const;
    void Close() override;

    // The event type selects the overload. A null sender is accepted and mutes that panel's event.
    void Inject(std::shared_ptr<IEventSender<LeftPanelVisibleEvent>> reference) override;
    void Inject(std::shared_ptr<IEventSender<RightPanelVisibleEvent>> reference) override;

    // Invoked by OpenByType after the page has been opened, not by a click on a tab button.
    Engine::UI::UIEvent<>& openAction() { return _openAction; }
    // Invoked at the start of Close, before the pages are closed.
    Engine::UI::UIEvent<>& closeAction() { return _closeAction; }
    const std::vector<BottomBarTab>& tabs() const { return _tabs; }

    // Editor values.
    void SetBottomBar(BaseWindow* bottomBar, float fadOutBottomBar);
    void SetCloseButton(UI::Metagame::View::CloseButton* closeButton) { _closeButton = closeButton; }
    // Order matters when two tabs list the same state, since the later one is opened.
    void SetTabs(std::vector<BottomBarTab> tabs) { _tabs = std::move(tabs); }

    // The map provider and the event senders are not in this list: Start and Inject fill them at
    // run time.
    HALVO_FIELDS_DERIVED(MainWindow, BaseWindow, HALVO_FIELD(BottomBar, "BottomBar"),
                         HALVO_FIELD(_fadOutBottomBar, "_fadOutBottomBar"), HALVO_FIELD(_closeButton, "_closeButton"),
                         HALVO_FIELD(_tabs, "_tabs"), HALVO_FIELD(_openAction, "_openAction"),
                         HALVO_FIELD(_closeAction, "_closeAction"))

    Engine::ObjectRef<BaseWindow> BottomBar;

protected:
    void Start() override;
    void BaseOpen() override;

private:
    void OpenWindowByType(Data::MapScreenState windowType, Data::FromScreen fromScreen);
    void CloseAllWindow();
    // The last tab that lists the state, or -1.
    int FindTab(Data::MapScreenState state) const;
    void SendLeftPanel(bool visible);
    void SendRightPanel(bool visible);

    // Passed to OpenWithFade when the bottom bar opens, despite the name.
    float _fadOutBottomBar = 0.2f;
    Engine::ObjectRef<UI::Metagame::View::CloseButton> _closeButton;
    std::vector<BottomBarTab> _tabs;
    Engine::UI::UIEvent<> _openAction;
    Engine::UI::UIEvent<> _closeAction;
    // Not owned. Use it after testing _globalMapProviderObject, which refers to the same object.
    IGlobalMapProvider* _globalMapProvider = nullptr;
    Engine::ObjectRef<Engine::Component> _globalMapProviderObject;
    std::shared_ptr<IEventSender<LeftPanelVisibleEvent>> _leftPanelVisibleEvent;
    std::shared_ptr<IEventSender<RightPanelVisibleEvent>> _rightPanelVisibleEvent;
};

} // namespace UI::Metagame::Windows::MainWindow
